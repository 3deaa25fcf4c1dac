#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace hk {

/// Makes the box or clockwise polygon collider of its object unwalkable while it is enabled. Add the collider
/// first.
class WayfoldObstacle final : public Component {
public:
    enum class ShapeType { Polygon, Box };

    /// With the obstacle and whether it is now enabled.
    static inline Signal<WayfoldObstacle&, bool> OnObstacleStateChange;

    /// Clearance on top of the map's own.
    float extraOffset = 0;
    /// Takes a polygon's points in reverse order and negates the clearance.
    bool invertPolygon = false;

    Collider* myCollider() const { return Get<Collider>(); }
    ShapeType shapeType() const { return Get<BoxCollider>() ? ShapeType::Box : ShapeType::Polygon; }
    /// In the object's space; none for a collider of any other kind.
    std::vector<Vec2> points() const;

    /// Whether it has been moved, turned or scaled since it woke or was last asked.
    bool TakeMoved();

private:
    void Awake() override { placement_ = transform().matrix(); }
    void OnEnable() override { OnObstacleStateChange(*this, true); }
    void OnDisable() override { OnObstacleStateChange(*this, false); }

    Affine placement_;
};

/// The corners of a box (clockwise from the top left) or of a polygon, in its object's space.
std::vector<Vec2> OutlineOf(const Collider& collider);

}  // namespace hk
