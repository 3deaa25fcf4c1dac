#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/foundation/state/ids.h"

namespace hk {

/// At most seven significant digits and no trailing zeros, so that 0.3f × 100 reads "30".
std::string ToString(float value);
inline std::string ToString(double value) {
    return ToString(static_cast<float>(value));
}
inline std::string ToString(std::integral auto value) {
    return std::to_string(value);
}
inline std::string ToString(NamedEnum auto member) {
    return std::string(Name(member));
}
inline std::string ToString(std::string_view text) {
    return std::string(text);
}

/// Replaces {0}, {1}… by the values. Anything else, a placeholder without a value included, stays as it is:
/// the pattern comes from a translator, and their slip must not stop the game.
std::string FormatList(std::string_view pattern, std::span<const std::string> values);

/// Takes texts, numbers and named enums: `Format("LevelHero{0}", heroID)`.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatList(pattern, std::initializer_list<std::string>{ToString(values)...});
}

}  // namespace hk
