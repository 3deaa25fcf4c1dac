/*
 * Holds a colour as four floats, with arithmetic that works channel by channel and can run at
 * compile time. The operators treat opacity like the other channels and do not clamp, so white
 * plus white gives 2 in each.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hk {

/// Red, green, blue and opacity, each 0..1. White by default, which tints nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xffc233, a shift of 8 leaves 0xc2 in the low byte, and 194 / 255 is about 0.76.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales the opacity too; to change the opacity alone, use WithAlpha.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White with no opacity, so that WithAlpha(1) turns it into plain white.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace hk
