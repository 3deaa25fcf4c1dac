/*
 * Converts between tick counts, calendar dates, zones and texts. A `DateTime` counts from the
 * first day of year 1, while chrono counts from 1970, so calendar work shifts the day number by a
 * constant in one direction or the other. Both parsers read through a `Scanner`, which remembers a
 * mismatch, so they can take piece after piece and check once before they trust the values.
 */
#include "platform/date_time.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

namespace hk::platform {
namespace {

namespace chrono = std::chrono;

// From 1 January of year 1 to 1 January 1970: 1969 years of 365 days plus 477 leap days.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;

chrono::sys_days DayOf(DateTime date) {
    return chrono::sys_days{chrono::days{date.ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch}};
}

/// The zone's offset at a moment, in whole minutes so that it survives being written as ±hh:mm.
TimeSpan UtcOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc.ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // A moment that the system cannot convert is treated as having no offset.
    if (localtime_r(&seconds, &local) == nullptr) return {};
    return {local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute};
}

std::string ClockFace(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Fraction(TimeSpan span) {
    const auto ticks = span.ticks % TimeSpan::kTicksPerSecond;
    // Padding keeps the leading zeros: 5000 ticks become ".0005000".
    return ticks == 0 ? std::string() : fmt::format(".{:07}", ticks);
}

/// Takes the pieces of a date or span off the front of a text. After a mismatch, `Finished` is false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Finished() const { return valid_ && rest_.empty(); }

    bool Accept(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // `valid_` can only go from true to false, so a later match does not hide an earlier mismatch.
    void Expect(char expected) { valid_ = Accept(expected) && valid_; }

    // Takes exactly `digits` digits; "7" fails where two are wanted. After a mismatch it takes no
    // more, so `TakeDigit` never meets an empty text, and the value returned means nothing.
    int Number(std::size_t digits, int largest) {
        int value = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            valid_ = valid_ && AtDigit();
            if (valid_) value = value * 10 + TakeDigit();
        }
        valid_ = valid_ && value <= largest;
        return value;
    }

    TimeSpan TimeOfDay() {
        std::int64_t ticks = Number(2, 23) * TimeSpan::kTicksPerHour;
        Expect(':');
        ticks += Number(2, 59) * TimeSpan::kTicksPerMinute;
        // Seconds may be left out, and so may the fraction after them, but a dot needs at least
        // one digit behind it.
        if (!Accept(':')) return {ticks};
        ticks += Number(2, 59) * TimeSpan::kTicksPerSecond;
        if (!Accept('.')) return {ticks};
        valid_ = valid_ && AtDigit();
        // ".25" adds two tenths and five hundredths of a second. Once `unit` has shrunk to 0,
        // further digits are taken but add nothing.
        for (auto unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
        return {ticks};
    }

    // Nothing means that no zone was written, which is not a mismatch. Any other text stays unread
    // and makes `Finished` false.
    std::optional<TimeSpan> UtcOffset() {
        if (Accept('Z')) return TimeSpan{};
        if (Accept('+')) return TimeOfDay();
        if (Accept('-')) return TimeSpan{} - TimeOfDay();
        return std::nullopt;
    }

private:
    bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

    int TakeDigit() {
        const int digit = rest_.front() - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view rest_;
    bool valid_ = true;
};

}  // namespace

std::string TimeSpan::ToString() const {
    // Works on the absolute length so that the sign is written once, in front: minus 26 hours is
    // "-1.02:00:00".
    const TimeSpan length{std::abs(ticks)};
    const std::string days = length.Days() > 0 ? fmt::format("{}.", length.Days()) : "";
    return (ticks < 0 ? "-" : "") + days + ClockFace(length) + Fraction(length);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    constexpr std::size_t kMaxDayDigits = 7;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    Scanner scanner(text);
    TimeSpan span;
    // Only a dot before the first colon separates days: it does in "1.02:00:00", but in
    // "02:00:00.5" it starts the fraction.
    if (const auto dot = text.find('.'); dot < text.find(':')) {
        // The dot's position is the number of day digits; seven at most keep `Number` within an
        // int.
        if (dot == 0 || dot > kMaxDayDigits) return std::nullopt;
        span.ticks = scanner.Number(dot, 9'999'999) * kTicksPerDay;
        scanner.Expect('.');
    }
    span = span + scanner.TimeOfDay();
    if (!scanner.Finished()) return std::nullopt;
    return negative ? TimeSpan{} - span : span;
}

// Expects a real date. Chrono carries a surplus day into the next month, so 30 February would
// quietly become a day in March; `ParseIso` checks for that beforehand.
DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    return {(date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
            hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
            second * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUtc(DateTime utc) {
    return utc + UtcOffsetAt(utc);
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the moment that we are looking for; a second pass settles it near a clock change.
    const DateTime guess = *this - UtcOffsetAt(*this);
    // Say the zone goes from +1 to +2 at 01:00 UTC. Local 01:30, first read as UTC, suggests +2
    // and a guess of 23:30 the day before; the offset there is +1, which gives the right 00:30.
    return *this - UtcOffsetAt(guess);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    // Counts from 0 for Sunday to 6 for Saturday.
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

std::string DateTime::ToIso() const {
    // The zeros at the end are dropped next, ".2500000" to ".25". No bare dot can remain, since a
    // fraction of zero is already empty.
    std::string fraction = Fraction(TimeOfDay());
    while (fraction.ends_with('0')) fraction.pop_back();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{}{}", Year(), Month(), Day(), ClockFace(TimeOfDay()), fraction);
    if (IsZero()) return text;  // "Never" is the same in every zone.

    const TimeSpan offset = *this - ToUtc();
    // The sign is written separately, so hours and minutes go in without theirs.
    return text + fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                              std::abs(offset.Minutes()));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 12);
    scanner.Expect('-');
    const int day = scanner.Number(2, 31);
    const TimeSpan time = scanner.Accept('T') ? scanner.TimeOfDay() : TimeSpan{};
    const std::optional<TimeSpan> offset = scanner.UtcOffset();
    // `Number` checks only upper limits, so a month or day of 0 and dates like 31 April are caught
    // here, before `FromCalendar` sees them.
    if (!scanner.Finished() || year < 1 || !(chrono::year{year} / month / day).ok()) return std::nullopt;

    const DateTime written = FromCalendar(year, month, day) + time;
    // A text without a zone is taken as local time as it stands.
    if (!offset || written.IsZero()) return written;
    // "12:00+02:00" is 10:00 UTC, which becomes 05:00 on a device at -5.
    const DateTime local = FromUtc(written - *offset);
    // Changing zones in the first hours of year 1 can lead below zero, which is raised to the zero
    // date.
    return local.ticks < 0 ? DateTime{} : local;
}

}  // namespace hk::platform
