#pragma once

#include <optional>

#include "platform/date_time.h"

namespace hk::platform {

/// The device's wall clock, or a scripted one that moves only when told to, so that a run can be repeated.
class Clock {
public:
    explicit Clock(std::optional<DateTime> scriptedStart) : scripted_(scriptedStart) {}

    DateTime Now() const;
    bool IsScripted() const { return scripted_.has_value(); }

    /// Makes this a scripted clock that shows `now`.
    void Set(DateTime now) { scripted_ = now; }
    /// Moves a scripted clock on. The real one moves by itself.
    void Advance(TimeSpan span) {
        if (scripted_) scripted_ = *scripted_ + span;
    }

private:
    std::optional<DateTime> scripted_;
};

/// The time on the clock of the running `Services`.
DateTime Now();

}  // namespace hk::platform
