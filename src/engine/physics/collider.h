#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// A convex shape that follows its object and is found by `Physics` queries on the object's layer while it
/// is active. Nothing bounces off it: every collider is a trigger.
class Collider : public Component, private TransformWatcher {
public:
    /// Another collider of `contactMask` has begun to overlap this one; told once a frame, after animation.
    Signal<Collider&> onTriggerEnter;
    /// It has stopped overlapping, or one of the two has been switched off.
    Signal<Collider&> onTriggerExit;

    /// The layers whose contacts this collider reports. None by default, which costs nothing.
    LayerMask contactMask() const { return contactMask_; }
    void SetContactMask(LayerMask mask);

    // In world space, at the current position, whether or not the collider is active.
    Rect bounds() const;
    bool Contains(Vec2 point) const { return OverlapsCircle(point, 0); }
    bool OverlapsCircle(Vec2 center, float radius) const;
    bool Overlaps(const Collider& other) const;
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

protected:
    /// The shape is everything within `rounding` of the convex hull of `corners`, in the object's space.
    void SetShape(std::vector<Vec2> corners, float rounding = 0);
    std::span<const Vec2> corners() const { return corners_; }
    float rounding() const { return rounding_; }

private:
    friend class CollisionWorld;
    static constexpr int kUnplaced = -1;

    void OnAdded() final { transform().Watch(*this); }
    void OnEnable() final;
    void OnDisable() final;
    void OnLayerChanged() final { OnMoved(); }
    void OnMoved() final;
    float WorldRounding() const;

    std::vector<Vec2> corners_;
    float rounding_ = 0;
    Rect cornerBounds_;
    LayerMask contactMask_ = 0;

    // What the `CollisionWorld` keeps about this collider.
    std::uint64_t serial_ = 0;
    int proxy_ = kUnplaced;
    int placedLayer_ = 0;
    Rect looseBounds_;
    bool moved_ = false;
    bool sensing_ = false;
    std::vector<Collider*> contacts_;
    std::vector<Collider*> sensedBy_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) { SetBox(size, offset); }

    Vec2 size() const { return size_; }
    Vec2 offset() const { return offset_; }
    void SetBox(Vec2 size, Vec2 offset = {0, 0});

private:
    Vec2 size_{};
    Vec2 offset_{};
};

/// Stays a circle under uneven scale, and takes the larger factor.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {0, 0}) { SetShape({offset}, radius); }

    float radius() const { return rounding(); }
    Vec2 offset() const { return corners().front(); }
    void SetRadius(float radius) { SetShape({offset()}, radius); }
};

/// Collides as the convex hull of its points, of which there is at least one.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points) { SetPoints(std::move(points)); }

    std::span<const Vec2> points() const { return corners(); }
    void SetPoints(std::vector<Vec2> points) { SetShape(std::move(points)); }
};

}  // namespace hk
