#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace hk {

/// Curves that start at the first of their control points and end at the last.
namespace Bezier {

/// The sampling step of every flight.
inline constexpr float kJump = 0.01f;

/// Samples at t = 0, `jump`, 2 × `jump`… while t < 1; none for fewer than two control points, of which
/// there must be fewer than 35.
std::vector<Vec2> GetBezier(std::span<const Vec2> listPoint, float jump);
inline std::vector<Vec2> GetBezier(std::initializer_list<Vec2> listPoint, float jump) {
    return GetBezier(std::span(listPoint), jump);
}
float Combination(int a, int b);
float Factorial(int a);

}  // namespace Bezier

/// A curve laid out in a scene.
class BezierBehavior final : public Component {
public:
    std::vector<Vec2> listPoint;

    std::vector<Vec2> GetBezier() const { return Bezier::GetBezier(listPoint, Bezier::kJump); }
};

}  // namespace hk
