#pragma once

// Slow to compile: include it from .cpp files only.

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

/// Nothing when the text is malformed or holds another type.
template <class T>
std::optional<T> FromJson(std::string_view json) {
    try {
        const auto parsed = nlohmann::json::parse(json, nullptr, false);
        if (parsed.is_discarded() || parsed.is_null()) return std::nullopt;
        return parsed.template get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace hk::JsonParse
