/*
 * Holds ready-made pieces of rich text: colours as six hexadecimal digits without a leading "#",
 * and complete sprite tags to be joined to other text.
 */
#pragma once

#include <string>
#include <string_view>

/// The colours that stats have in descriptions, for `GameExtension::ToColor`.
namespace hk::TextColor {

inline constexpr std::string_view hpColor = "30CC28";
inline constexpr std::string_view damageColor = "FF7800";
inline constexpr std::string_view timeColor = "cd34d7";
// The same colour as speedColor, but a constant of its own, so either can change alone;
// percentageColor and countColor are paired likewise.
inline constexpr std::string_view rangeColor = "07FFF3";
inline constexpr std::string_view percentageColor = "ffffff";
inline constexpr std::string_view speedColor = "07FFF3";
inline constexpr std::string_view countColor = "ffffff";

}  // namespace hk::TextColor

/// Tags that put an icon into a line of text.
namespace hk::TextIcon {

// Raw literals keep the tag's quotes without escapes. Being a std::string, an icon can be joined
// to a literal with +.
inline const std::string gem = R"(<sprite name="gem">)";
inline const std::string crystal = R"(<sprite name="crystal">)";
inline const std::string gemLarge = R"(<sprite name="gemLarge">)";
inline const std::string crystalLarge = R"(<sprite name="crystalLarge">)";
inline const std::string star = R"(<sprite name="star">)";
// The sprite's name has an underscore, unlike the constant's; the text inside the tag is what
// counts.
inline const std::string upgradePoint = R"(<sprite name="upgrade_point">)";
inline const std::string battlePassPoint = R"(<sprite name="battlePassPoint">)";
inline const std::string oclock = R"(<sprite name="oclock">)";
inline const std::string gold = R"(<sprite name="gold">)";
inline const std::string vipPoint = R"(<sprite name="vipPoint">)";
inline const std::string noAds = R"(<sprite name="noAds">)";
inline const std::string person = R"(<sprite name="person">)";
inline const std::string video = R"(<sprite name="video">)";

}  // namespace hk::TextIcon
