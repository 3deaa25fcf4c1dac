#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hk::cloud {

/// Records carry times to 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Instant = std::chrono::sys_time<Ticks>;
using Clock = std::function<Instant()>;

Instant SystemNow();

/// Reads ISO 8601 with an offset or a Z: "2026-12-21T15:30:00.25+07:00".
std::optional<Instant> ParseInstant(const std::string& text);

/// Writes ISO 8601 in UTC, to the second: "2026-12-21T08:30:00+00:00".
std::string FormatInstant(Instant instant);

/// Reads a play time, "[-][d.]hh:mm:ss[.fffffff]".
std::optional<Ticks> ParseDuration(const std::string& text);

/// What the daytime port answers: a line break, the modified Julian day, then "yy-MM-dd HH:mm:ss UTC".
std::string FormatDaytime(Instant instant);

}  // namespace hk::cloud
