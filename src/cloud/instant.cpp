/*
 * Converts points in time and durations, counted in ticks of 100 ns, to text and back. Parsers
 * answer nothing for text they cannot use up entirely, and the classic locale keeps the process's
 * own locale out of the results.
 */
#include "cloud/instant.h"

#include <charconv>
#include <sstream>
#include <string_view>

#include <date/date.h>
#include <fmt/core.h>

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;
using std::chrono::floor;

constexpr std::size_t kMaxTimeText = 40;
constexpr std::chrono::sys_days kJulianEpoch = 1858y / std::chrono::November / 17;

template <class Time>
std::optional<Time> ParseWhole(const std::string& text, const char* format) {
    if (text.size() > kMaxTimeText) return std::nullopt;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Time time{};
    date::from_stream(in, format, time);
    // Text left over after the format is a failure too, so "12:00:00x" is not read as noon.
    if (in.fail() || in.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return time;
}

}  // namespace

Instant SystemNow() {
    return floor<Ticks>(std::chrono::system_clock::now());
}

std::optional<Instant> ParseInstant(const std::string& text) {
    return ParseWhole<Instant>(text, text.ends_with('Z') ? "%FT%TZ" : "%FT%T%Ez");
}

std::string FormatInstant(Instant instant) {
    // Without the floor, %T would print the fraction of the ticks as well.
    return date::format(std::locale::classic(), "%FT%T+00:00", floor<std::chrono::seconds>(instant));
}

std::optional<Ticks> ParseDuration(const std::string& text) {
    std::string_view rest = text;
    const bool negative = rest.starts_with('-');
    if (negative) rest.remove_prefix(1);

    std::uint16_t days = 0;
    // A dot before the first colon ends the days, a later one starts the fraction: "1.02:03:04.5"
    // has one day, "02:03:04.5" none. With neither dot nor colon both searches give npos, and the
    // test is false.
    if (const auto dot = rest.find('.'); dot < rest.find(':')) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + dot, days);
        if (error != std::errc() || end != rest.data() + dot) return std::nullopt;
        rest.remove_prefix(dot + 1);
    }
    const auto timeOfDay = ParseWhole<Ticks>(std::string(rest), "%T");
    if (!timeOfDay) return std::nullopt;
    const Ticks length = std::chrono::days(days) + *timeOfDay;
    return negative ? -length : length;
}

std::string FormatDaytime(Instant instant) {
    const auto day = floor<std::chrono::days>(instant) - kJulianEpoch;
    const auto time =
        date::format(std::locale::classic(), "%y-%m-%d %T", floor<std::chrono::seconds>(instant));
    return fmt::format("\n{:05} {} UTC\n", day.count(), time);
}

}  // namespace hk::cloud
