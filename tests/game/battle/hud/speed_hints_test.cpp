/*
 * Checks when the hints beside the speed button appear in the first stage. Each round starts a new
 * battle, moves through the waves by hand and compares both hints as a pair after each change.
 */
#include "game/battle/hud/buttons.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "support/battle_test.h"

namespace hk {
namespace {

/// Stage 1, where the speed button teaches itself.
class SpeedHintsTest : public BattleTest {
protected:
    SpeedHintsTest() {
        GameSetup::stageSelected = 1;
        // The stage is read when a battle is entered, so the choice has to be made first.
        EnterBattle();
    }

    void ReachWave(int wave) {
        GamePlay_Data::SetWave(wave);
        Step();
    }
    void ToggleSpeed() {
        GamePlay_Controller::Instance->ChangeSpeedGame();
        Step();
    }
    /// Whether the hints to speed up and to slow down are shown.
    std::pair<bool, bool> Hints() {
        const auto shown = [this](std::string_view name) {
            return Ref<Object>(scene().Find(name))->activeInHierarchy();
        };
        return {shown("HintFaster"), shown("HintSlower")};
    }
};

TEST_F(SpeedHintsTest, TheWayBackShowsFromWaveThreeOnWheneverThePlayerFirstSpeedsUp) {
    // Wave 2 is too early for the hint to slow down, which then waits until wave 3. In waves 4 and
    // 7 it shows at once, and the later ReachWave repeats the same wave.
    for (const int firstFastWave : {2, 4, 7}) {
        EnterBattle();
        ReachWave(1);
        EXPECT_EQ(Hints(), std::pair(false, false));
        ReachWave(2);
        EXPECT_EQ(Hints(), std::pair(true, false));
        ReachWave(firstFastWave);
        ToggleSpeed();
        EXPECT_EQ(Hints(), std::pair(false, firstFastWave >= 3)) << "sped up in wave " << firstFastWave;
        ReachWave(std::max(firstFastWave, 3));
        EXPECT_EQ(Hints(), std::pair(false, true)) << "sped up in wave " << firstFastWave;
        ToggleSpeed();
        EXPECT_EQ(Hints(), std::pair(false, false));
    }
}

}  // namespace
}  // namespace hk
