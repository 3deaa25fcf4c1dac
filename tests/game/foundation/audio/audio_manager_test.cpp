/*
 * Tests sounds and music through a manager that knows three clips, so the outcome does not hang on
 * the game's own list. Tests start sounds by key, directly or through the button, skeleton and
 * delay components, let time pass with Wait, and then compare the names of the sources that can be
 * heard. The sequence of waits matters, as locks, fades and clip ends are all judged by the time
 * gone by.
 */
#include "game/foundation/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/foundation/audio/sound_components.h"
#include "game/foundation/time/time_game.h"
#include "support/game_test.h"

namespace hk {
namespace {

using testing::ElementsAre;

const AudioClip kArrow{"arrow", "", 1};
const AudioClip kMenu{"menu", "", 3};
const AudioClip kBattle{"battle", "", 3};

/// A manager with three clips of its own in place of the game's.
class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() {
        // The tests reach the manager through Instance, so the game's own is destroyed and a step
        // run before the replacement is added.
        AudioManager::Instance->object().Destroy();
        Step();
        scene().AddChild("Audio", [](Object& object) {
            object.Add<AudioManager>().listPackAudioClip = {
                {"arrow", &kArrow, false}, {"menu", &kMenu, true}, {"battle", &kBattle, true}};
        });
        Step();
    }

    static std::vector<std::string> Audible() {
        std::vector<std::string> names;
        for (const auto* source : AudioManager::Instance->object().GetAllInChildren<AudioSource>()) {
            // A source faded down to zero does not count, even if it still plays. A clip playing
            // on two sources is listed twice, and the expected lists also fix the order of the
            // sources.
            if (source->isPlaying() && source->volume > 0) names.push_back(source->clip->name);
        }
        return names;
    }
};

TEST_F(AudioManagerTest, AKeyIsLockedForATenthOfARealSecond) {
    // With game time stopped, the lock can run out only if it follows real time.
    TimeGame::SetTimeScalePauseGame(0);
    EXPECT_TRUE(AudioManager::PlaySoundStatic("arrow"));
    Wait(0.05f);
    EXPECT_FALSE(AudioManager::PlaySoundStatic("arrow"));
    // Passing true gets past the lock. The next plain request comes 0.1 seconds after this one and
    // is allowed again.
    EXPECT_TRUE(AudioManager::PlaySoundStatic("arrow", true));
    Wait(0.1f);
    EXPECT_TRUE(AudioManager::PlaySoundStatic("arrow"));
    EXPECT_FALSE(AudioManager::PlaySoundStatic("unknown"));
}

TEST_F(AudioManagerTest, APausedSourceIsReusedOnlyAfterASceneChange) {
    const AudioSource* paused = AudioManager::PlaySoundStatic("arrow", true);
    Wait(0.5f);
    AudioManager::Pause();
    // The paused source could still be resumed in this scene, so a new sound must take another
    // one.
    EXPECT_NE(AudioManager::PlaySoundStatic("arrow", true), paused);
    ChangeScene();
    EXPECT_EQ(AudioManager::PlaySoundStatic("arrow", true), paused);
}

TEST_F(AudioManagerTest, TracksCrossFadeAndTheLastOneAskedForWins) {
    AudioManager::PlayMusicStatic("menu");
    Wait(2);
    AudioManager::PlayMusicStatic("battle");
    Wait(0.5f);
    // Half a second into the change both tracks are heard; a second later the old one is gone.
    EXPECT_THAT(Audible(), ElementsAre("menu", "battle"));
    Wait(1);
    // An unknown key leaves the current track alone, unlike nullptr below, which fades it out.
    AudioManager::PlayMusicStatic("unknown");
    EXPECT_THAT(Audible(), ElementsAre("battle"));

    AudioManager::PlayMusicStatic(nullptr);
    Wait(1.1f);
    EXPECT_THAT(Audible(), ElementsAre());

    // Starts and stops follow 0.2 seconds apart, so fades are cut off halfway. None of them may
    // silence or outlive the final request.
    for (const char* track : {"menu", "battle", "menu"}) {
        AudioManager::PlayMusicStatic(track);
        Wait(0.2f);
        AudioManager::PlayMusicStatic(nullptr);
        Wait(0.2f);
    }
    AudioManager::PlayMusicStatic("battle");
    Wait(2);
    EXPECT_THAT(Audible(), ElementsAre("battle"));
}

TEST_F(AudioManagerTest, AskingAgainForTheCurrentTrackKeepsItPlaying) {
    AudioManager::PlayMusicStatic("battle");
    Wait(2);
    ChangeScene();
    // Asking again after the scene change is what keeps the track going. The last part of this
    // test leaves the request out, and the music has ended after 4 seconds.
    AudioManager::PlayMusicStatic("battle");
    Wait(10);
    EXPECT_THAT(Audible(), ElementsAre("battle")) << "it has got its loop back";

    AudioManager::Pause();
    ChangeScene();
    AudioManager::PlayMusicStatic("battle");
    Wait(10);
    EXPECT_THAT(Audible(), ElementsAre("battle")) << "it has been started again";

    ChangeScene();
    Wait(4);
    EXPECT_THAT(Audible(), ElementsAre()) << "nobody has asked for it";
}

TEST_F(AudioManagerTest, AControlSoundsOnAClickAndOnAChange) {
    Object& control = scene().AddChild("Control", [](Object& root) {
        root.Add<Button>();
        root.Add<Toggle>();
        root.Add<ButtonSounds>("arrow");
    });
    control.Require<Button>().onClick();
    // Outlasts the tenth of a second for which a key is locked, so that the second "arrow" is not
    // refused.
    Wait(0.2f);
    control.Require<Toggle>().onValueChanged(false);
    EXPECT_THAT(Audible(), ElementsAre("arrow", "arrow"));
}

TEST_F(AudioManagerTest, ASkeletonSoundsOnlyOnTheStartsAndEventsThatAreListed) {
    Object& unit = scene().AddChild("Unit", [](Object& root) {
        root.AddChild("Rig").Add<Skeleton>("enemies/raider");
        auto& sounds = root.Add<SkeletonAnimationSounds>();
        // The repeated row must not be heard twice, and the "walk" rows must stay silent while
        // "attack" plays.
        sounds.soundAnimationStarts = {{"attack", "menu"}, {"attack", "menu"}, {"walk", "arrow"}};
        sounds.soundAnimationEvents = {{"attack", "hit", "battle"}, {"walk", "hit", "arrow"}};
    });
    Step();
    const float seconds = unit.GetInChildren<Skeleton>()->SetAnimation("attack", 0, false).duration();
    Step();
    EXPECT_THAT(Audible(), ElementsAre("menu"));
    Wait(seconds);
    EXPECT_THAT(Audible(), ElementsAre("menu", "battle"));
}

TEST_F(AudioManagerTest, ASounderRestartsItsDelayWhenSwitchedOnAgain) {
    Object& object =
        scene().AddChild("Sounder", [](Object& root) { root.Add<Sounder>("arrow").timeDelay = 1; });
    Wait(0.8f);
    object.SetActive(false);
    object.SetActive(true);
    // 1.6 seconds have passed in all, so a delay that had merely gone on would have sounded by
    // now. Counted from the switch, it is due after 1 second, between this check and the next.
    Wait(0.8f);
    EXPECT_THAT(Audible(), ElementsAre());
    Wait(0.4f);
    EXPECT_THAT(Audible(), ElementsAre("arrow"));
}

}  // namespace
}  // namespace hk
