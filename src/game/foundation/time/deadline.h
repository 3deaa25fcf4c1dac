#pragma once

#include "platform/clock.h"

namespace hk {

/// When all that is daily starts afresh.
inline DateTime NextMidnight() {
    return platform::Now().AddDays(1).Date();
}

/// An end that is exactly now has passed, and so has one that was never set.
inline bool HasPassed(DateTime end) {
    return end <= platform::Now();
}

}  // namespace hk
