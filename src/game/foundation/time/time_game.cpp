/*
 * Keeps four independent factors in one world system and writes their product to the game clock.
 * Each setter stores its factor and then calls Reload, so the scale follows every change at once.
 */
#include "game/foundation/time/time_game.h"

#include "engine/scene/world.h"
#include "game/foundation/state/event_dispatcher.h"

namespace hk::TimeGame {
namespace {

struct Factors final : WorldSystem {
    Factors() {
        World::Current().sceneUnloaded.Add(*this, [] {
            SetTimeScalePauseGame(1);
            SetTimeScaleAds(1);
            SetTimeSpeedGame(1);
            SetTimeTutorial(1);
        });
    }

    float timeScalePauseGame = 1;
    float timeScaleAds = 1;
    float timeSpeedGame = 1;
    float timeTutorial = 1;
};

Factors& Current() {
    return World::System<Factors>();
}

}  // namespace

float TimeScalePauseGame() {
    return Current().timeScalePauseGame;
}

void SetTimeScalePauseGame(float factor) {
    Current().timeScalePauseGame = factor;
    Reload();
}

float TimeScaleAds() {
    return Current().timeScaleAds;
}

void SetTimeScaleAds(float factor) {
    Current().timeScaleAds = factor;
    Reload();
}

float TimeSpeedGame() {
    return Current().timeSpeedGame;
}

void SetTimeSpeedGame(float factor) {
    Current().timeSpeedGame = factor;
    // At this point the new factor is stored, but the clock still runs at the old scale.
    EventDispatcher::PostEvent(EventID::SpeedGameChanged);
    Reload();
}

float TimeTutorial() {
    return Current().timeTutorial;
}

void SetTimeTutorial(float factor) {
    Current().timeTutorial = factor;
    Reload();
}

void Reload() {
    // With a speed of 2, an ads factor of 0 gives 0; setting it back to 1 restores 2.
    Time::SetScale(TimeScalePauseGame() * TimeScaleAds() * TimeSpeedGame() * TimeTutorial());
}

void Init() {
    // The constructor of Factors does the subscribing.
    Current();
}

}  // namespace hk::TimeGame
