/*
 * Answers with the scripted time if there is one, and otherwise turns the system clock's count
 * since 1970 into a local `DateTime`.
 */
#include "platform/clock.h"

#include <chrono>

#include "platform/services.h"

namespace hk::platform {

DateTime Clock::Now() const {
    if (scripted_) return *scripted_;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUtc(DateTime::FromCalendar(1970, 1, 1) + TimeSpan{sinceEpoch.count()});
}

DateTime Now() {
    return Services::Get().clock().Now();
}

}  // namespace hk::platform
