/*
 * Checks when the opening talk of stage 1 closes, under fast and slow typing. The fixture enters
 * the battle and finds the talk; the test steps until it is active, sets the typing speed and
 * measures from there.
 */
#include "game/tutorial/battle/stage_scripts.h"

#include "game/foundation/widgets/text_runer.h"
#include "game/tutorial/character_talk.h"
#include "support/battle_test.h"

namespace hk {
namespace {

class StageScripts : public BattleTest {
protected:
    StageScripts() {
        // The base constructor has already built stage 2, so the battle is entered again.
        GameSetup::stageSelected = 1;
        EnterBattle();
    }

    CharacterTalk& greeting() {
        return *World::Current().scene().GetInChildren<GamePlay_Tutorial_Stage>()->andorTalk;
    }
};

TEST_F(StageScripts, TheGreetingGoesByItselfAfterFiveSecondsButNotBeforeItIsWhole) {
    constexpr float kPatience = 5;
    for (const float secondsPerLetter : {0.01f, 0.2f}) {
        SCOPED_TRACE(secondsPerLetter);
        EnterBattle();
        CharacterTalk& talk = greeting();
        for (int frame = 0; frame < 600 && !talk.active(); ++frame) Step();
        ASSERT_TRUE(talk.active());
        // Typing that outlasts the patience, as slow first frames make it.
        talk.textRuner->timeJump = secondsPerLetter;

        Wait(kPatience - 0.1f);
        EXPECT_TRUE(talk.active());
        Wait(0.2f);
        // After about 5.1 seconds the text typed at 0.01 is whole and gone, while at 0.2 it is
        // still being typed.
        EXPECT_EQ(talk.active(), secondsPerLetter > 0.05f);
        while (talk.active() && talk.typing()) Step();
        Step();
        EXPECT_FALSE(talk.active()) << "it lingers once it is whole";
    }
}

}  // namespace
}  // namespace hk
