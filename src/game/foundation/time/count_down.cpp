/*
 * A routine counts in one-second steps, and starting a new count stops the earlier routine.
 */
#include "game/foundation/time/count_down.h"

namespace hk {

void CountDown::Action(TimeSpan time, OnTime onTime, hk::Action onTimeEnd) {
    active = true;
    if (!object().activeInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(IEAction(time, std::move(onTime), std::move(onTimeEnd)));
}

Routine CountDown::IEAction(TimeSpan time, OnTime onTime, hk::Action onTimeEnd) {
    for (; time > TimeSpan{}; time = time - TimeSpan::FromSeconds(1)) {
        if (onTime) onTime(time);
        co_await RealSeconds(1);
        // A pause takes effect only here, so the second already running finishes before the count
        // is held.
        co_await Until([this] { return active; });
    }
    if (onTimeEnd) onTimeEnd();
}

}  // namespace hk
