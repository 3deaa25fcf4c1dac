/*
 * The static calls drive the scene's one Timer, whose routine rewrites the label after each second
 * of game time.
 */
#include "game/foundation/time/timer.h"

#include "engine/ui/label.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

void Timer::Awake() {
    timeText_ = object().GetInChildren<Label>();
    object().SetActive(false);
}

void Timer::CountDown(TimeSpan time, Action callback) {
    Instance->object().SetActive(true);
    Instance->StopAllRoutines();
    Instance->StartRoutine(Instance->IECountDown(time, std::move(callback)));
}

void Timer::Stop() {
    Instance->object().SetActive(false);
}

Routine Timer::IECountDown(TimeSpan time, Action callback) {
    for (; time > TimeSpan{}; time = time - TimeSpan::FromSeconds(1)) {
        // Takes whole days off, so a day and two hours reads "02:00:00"; Display would otherwise
        // put "1d. " in front.
        const TimeSpan withoutDays{time.ticks % TimeSpan::kTicksPerDay};
        timeText_->SetText(GameExtension::Display(withoutDays));
        co_await Seconds(1);
    }
    Call(callback);
}

}  // namespace hk
