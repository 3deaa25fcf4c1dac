#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "platform/date_time.h"

namespace hk {

/// Counts a span down in whole seconds of real time.
class CountDown final : public Component {
public:
    using OnTime = std::function<void(TimeSpan remaining)>;

    /// False holds the count at the end of the running second.
    bool active = true;

    /// Replaces the count in progress. `onTime` hears every remaining time above zero, the first one at once,
    /// and `onTimeEnd` the end; either may be empty. Nothing is counted on an inactive object.
    void Action(TimeSpan time, OnTime onTime, hk::Action onTimeEnd = {});
    void Pause() { active = false; }
    void UnPause() { active = true; }
    /// Ends the count without calling back.
    void Stop() { StopAllRoutines(); }

private:
    Routine IEAction(TimeSpan time, OnTime onTime, hk::Action onTimeEnd);
};

}  // namespace hk
