#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace hk {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Rounds half to even.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// The value a fraction `t` of the way from `from` to `to`; `t` is held to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` lies from `from` towards `to`, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float DistanceSquared(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length < 1e-5f ? Vec2{0, 0} : v / length;
}

/// A step of at most `step` that lands exactly on `to` when it gets there.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

// Angles are degrees, counter-clockwise from the x axis.
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 x = DirectionOf(degrees);
    return x * v.x + Vec2{-x.y, x.x} * v.y;
}

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    /// The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    /// The common part; without area when there is none.
    Rect Intersection(const Rect& r) const {
        const Vec2 low = glm::max(min, r.min);
        return {low, glm::max(low, glm::min(max, r.max))};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    Affine Scaled(float factor) const { return {x * factor, y * factor, origin}; }

    /// A map that has collapsed (scale 0) inverts to one that takes everything to the origin.
    Affine Inverse() const {
        const float determinant = Cross(x, y);
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The axis-aligned box around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::Around(*this * rect.center(), glm::abs(x * size.x) + glm::abs(y * size.y));
    }
};

}  // namespace hk
