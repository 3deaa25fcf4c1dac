#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hk::platform {

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }

    // The components, as a clock face shows them.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    /// "[-][d.]hh:mm:ss[.fffffff]", the form in which records store a span.
    std::string ToString() const;
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }

private:
    static constexpr TimeSpan Of(double amount, std::int64_t unit) {
        return {static_cast<std::int64_t>(amount * static_cast<double>(unit) + (amount < 0 ? -0.5 : 0.5))};
    }
};

/// A reading of the device's wall clock, in ticks of 100 ns since 0001-01-01 00:00. The default value, the
/// zero date, stands for "never set" and is earlier than every other date.
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// What the device's wall clock shows when the clock at Greenwich shows `utc`, and the reverse.
    static DateTime FromUtc(DateTime utc);
    DateTime ToUtc() const;

    constexpr bool IsZero() const { return ticks == 0; }
    /// The midnight at which this day began.
    constexpr DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// ISO 8601 with the device's UTC offset, such as "2025-03-09T18:30:00.25+01:00".
    std::string ToIso() const;
    /// Reads "date[Thh:mm[:ss[.fraction]]][Z|±hh:mm]". A text with an offset is converted to the device's
    /// zone; one without is taken as it stands.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

}  // namespace hk::platform

namespace hk {
using platform::DateTime;
using platform::TimeSpan;
}  // namespace hk
