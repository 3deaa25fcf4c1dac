#pragma once

#include "engine/core/math.h"

namespace hk {

enum class Axis { Horizontal, Vertical };

/// One of the nine points of a box that something can be held to.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point as fractions of the box: (0, 0) is the lower left corner, (1, 1) the upper right.
inline Vec2 Fraction(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// Room left free inside the edges of a box, in the order of a sprite's `data-slice`.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding All(float room) { return {room, room, room, room}; }
    static constexpr Padding Sides(float x, float y) { return {x, y, x, y}; }

    Rect Inside(const Rect& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
    Vec2 total() const { return {left + right, top + bottom}; }
};

}  // namespace hk
