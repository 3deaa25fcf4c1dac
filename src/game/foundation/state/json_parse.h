#pragma once

// Slow to compile: include it from .cpp files only.

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/date_time.h"

namespace hk::platform {

inline void to_json(nlohmann::json& json, DateTime date) {
    json = date.ToIso();
}

inline void from_json(const nlohmann::json& json, DateTime& date) {
    date = DateTime::ParseIso(json.get<std::string>()).value();
}

inline void to_json(nlohmann::json& json, TimeSpan span) {
    json = span.ToString();
}

inline void from_json(const nlohmann::json& json, TimeSpan& span) {
    span = TimeSpan::Parse(json.get<std::string>()).value();
}

}  // namespace hk::platform

/// Saved and uploaded records as JSON text: enums as numbers, dates in ISO 8601. A record takes part by
/// having a `to_json` and a `from_json`.
namespace hk::JsonParse {

template <class T>
std::string ToJson(const T& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Whether every number in it can be read as any of the game's numbers: no record holds one beyond an `int`,
/// and turning a larger one into an `int` or a `float` is undefined.
inline bool NumbersInRange(const nlohmann::json& json) {
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    switch (json.type()) {
        case nlohmann::json::value_t::number_float: {
            const double number = json.get<double>();
            return std::isfinite(number) && number >= kLowest && number <= kHighest;
        }
        case nlohmann::json::value_t::number_integer: {
            const auto number = json.get<std::int64_t>();
            return number >= kLowest && number <= kHighest;
        }
        case nlohmann::json::value_t::number_unsigned: return json.get<std::uint64_t>() <= kHighest;
        case nlohmann::json::value_t::array:
        case nlohmann::json::value_t::object:
            for (const auto& item : json) {
                if (!NumbersInRange(item)) return false;
            }
            return true;
        default: return true;
    }
}

/// Nothing when the text is malformed, holds another type or a number out of range.
template <class T>
std::optional<T> FromJson(std::string_view json) {
    try {
        const auto parsed = nlohmann::json::parse(json, nullptr, false);
        if (parsed.is_discarded() || parsed.is_null() || !NumbersInRange(parsed)) return std::nullopt;
        return parsed.template get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace hk::JsonParse
