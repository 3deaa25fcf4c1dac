#pragma once

#include "engine/core/color.h"

namespace hk::kit {

// Text on the dark panels.
inline constexpr Color kCream = Color::Hex(0xfff6e0);
inline constexpr Color kMuted = Color::Hex(0xb4bfee);
inline constexpr Color kGold = Color::Hex(0xffd84d);
inline constexpr Color kGood = Color::Hex(0x9be04f);
inline constexpr Color kBad = Color::Hex(0xff6b6b);
inline constexpr Color kSky = Color::Hex(0x7fd4ff);

// Text on parchment.
inline constexpr Color kInk = Color::Hex(0x4a2c1c);
inline constexpr Color kInkSoft = Color::Hex(0x7f5c3e);
inline constexpr Color kInkGood = Color::Hex(0x2f8a2a);
inline constexpr Color kInkBad = Color::Hex(0xc2263c);

/// Golden light; a paler yellow turns olive over the night.
inline constexpr Color kAmber = Color::Hex(0xffab38);
inline constexpr Color kOutline = Color::Hex(0x2b2438);
inline constexpr Color kNight = Color::Hex(0x0f1026);

/// The colour of a button, bar, ribbon or frame. `Go` moves on, `Gold` pays or claims, `Purple` plays a
/// video.
enum class Tone { Go, Gold, Blue, Danger, Purple, Quiet };
using enum Tone;

}  // namespace hk::kit
