/*
 * Reads the outline of an object's box or polygon collider and notices when the object's transform
 * has changed. `points` hands the collider to `OutlineOf` and then applies the inversion.
 */
#include "game/combat/navigation/wayfold_obstacle.h"

#include <algorithm>
#include <utility>

namespace hk {

std::vector<Vec2> WayfoldObstacle::points() const {
    if (!myCollider()) return {};
    std::vector<Vec2> outline = OutlineOf(*myCollider());
    if (invertPolygon && shapeType() == ShapeType::Polygon) std::ranges::reverse(outline);
    return outline;
}

bool WayfoldObstacle::TakeMoved() {
    // Storing the new matrix while taking out the old one makes a move count once: a second call
    // without further movement returns false.
    const Affine before = std::exchange(placement_, transform().matrix());
    return before.origin != placement_.origin || before.x != placement_.x || before.y != placement_.y;
}

std::vector<Vec2> OutlineOf(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Rect rect = Rect::Around(box->offset(), box->size());
        return {rect.At({0, 1}), rect.At({1, 1}), rect.At({1, 0}), rect.At({0, 0})};
    }
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        return {polygon->points().begin(), polygon->points().end()};
    }
    return {};
}

}  // namespace hk
