#pragma once

/// The `Renderer::order` of everything on the battlefield, from back to front. Add a little
/// to stack the parts of one thing.
namespace hk::DrawOrder {

inline constexpr int kGround = 0;
/// Path hints, lava, frost, scorch marks, traps.
inline constexpr int kDecal = 100;
/// Range circles and selection rings.
inline constexpr int kRange = 200;
inline constexpr int kShadow = 300;
inline constexpr int kTower = 400;
inline constexpr int kUnit = 500;
inline constexpr int kFlyer = 600;
inline constexpr int kProjectile = 700;
inline constexpr int kEffect = 800;
/// Everything additive.
inline constexpr int kGlow = 900;
/// Health bars and status marks.
inline constexpr int kBar = 1000;
/// What follows the finger.
inline constexpr int kMarker = 1100;

}  // namespace hk::DrawOrder
