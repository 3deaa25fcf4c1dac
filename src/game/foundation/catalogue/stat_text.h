#pragma once

#include <string>

#include "game/foundation/util/game_extension.h"

/// A stat as it stands in the description of a skill or an intrinsic: in the colour of its sort.
namespace hk::StatText {

using GameExtension::ToColor;

inline std::string Damage(float value) {
    return ToColor(value, TextColor::damageColor);
}
/// A multiple of the normal damage, as a percentage.
inline std::string DamageRatio(float ratio) {
    return Damage(ratio * 100);
}
inline std::string SpeedRatio(float ratio) {
    return ToColor(ratio * 100, TextColor::speedColor);
}
inline std::string Duration(float seconds) {
    return ToColor(seconds, TextColor::timeColor);
}
inline std::string Chance(float percentage) {
    return ToColor(percentage, TextColor::percentageColor);
}
inline std::string Range(float value) {
    return ToColor(value, TextColor::rangeColor);
}
inline std::string Count(int value) {
    return ToColor(value, TextColor::countColor);
}

}  // namespace hk::StatText
