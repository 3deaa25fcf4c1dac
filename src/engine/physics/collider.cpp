#include "engine/physics/collider.h"

#include <stdexcept>

#include <box2d/b2_distance.h>

#include "engine/physics/collision_world.h"

namespace hk {
namespace {

/// What rounding leaves of the gap between two shapes that touch.
constexpr float kTouching = 1e-5f;

/// A convex hull in world space. It reuses its memory, so keep one for many queries.
class Hull {
public:
    const Hull& Set(std::span<const Vec2> corners, const Affine& toWorld, float rounding) {
        points_.clear();
        for (const Vec2& corner : corners) {
            const Vec2 point = toWorld * corner;
            points_.emplace_back(point.x, point.y);
        }
        rounding_ = rounding;
        return *this;
    }

    const Hull& Set(Vec2 center, float radius) { return Set({&center, 1}, Affine{}, radius); }

    /// The gap to `other`, and the points of the two that are nearest to each other.
    b2DistanceOutput GapTo(const Hull& other) const {
        b2DistanceInput input;
        input.proxyA.Set(points_.data(), static_cast<int>(points_.size()), rounding_);
        input.proxyB.Set(other.points_.data(), static_cast<int>(other.points_.size()), other.rounding_);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = true;
        b2SimplexCache cache{};
        b2DistanceOutput output{};
        b2Distance(&output, &cache, &input);
        return output;
    }

private:
    std::vector<b2Vec2> points_;
    float rounding_ = 0;
};

Hull mine;
Hull theirs;

}  // namespace

void Collider::SetContactMask(LayerMask mask) {
    contactMask_ = mask;
    if (activeAndEnabled()) CollisionWorld::Current().Sense(*this);
}

Rect Collider::bounds() const {
    const Rect box = transform().matrix().Bounds(cornerBounds_);
    const float margin = WorldRounding();
    return {box.min - margin, box.max + margin};
}

bool Collider::OverlapsCircle(Vec2 center, float radius) const {
    // A margin, so that only what is clearly outside is turned away before the shape is read.
    constexpr float kClearlyOutside = 1e-3f;

    const Affine& toWorld = transform().matrix();
    // A wide search also meets what lies only in the corners of the square around it.
    const Rect box = bounds();
    const float reach = radius + kClearlyOutside;
    if (DistanceSquared(glm::clamp(center, box.min, box.max), center) > reach * reach) return false;
    // Most of the rest lies well inside it.
    if (DistanceSquared(toWorld * corners_.front(), center) <= radius * radius) return true;
    return mine.Set(corners_, toWorld, WorldRounding()).GapTo(theirs.Set(center, radius)).distance <=
           kTouching;
}

bool Collider::Overlaps(const Collider& other) const {
    if (!bounds().Overlaps(other.bounds())) return false;
    mine.Set(corners_, transform().matrix(), WorldRounding());
    theirs.Set(other.corners_, other.transform().matrix(), other.WorldRounding());
    return mine.GapTo(theirs).distance <= kTouching;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    const auto gap = mine.Set(corners_, transform().matrix(), WorldRounding()).GapTo(theirs.Set(point, 0));
    return gap.distance <= kTouching ? point : Vec2{gap.pointA.x, gap.pointA.y};
}

void Collider::SetShape(std::vector<Vec2> corners, float rounding) {
    if (corners.empty()) throw std::logic_error("a collider needs at least one point");
    corners_ = std::move(corners);
    rounding_ = rounding;
    cornerBounds_ = {corners_.front(), corners_.front()};
    for (const Vec2& corner : corners_) {
        cornerBounds_ = {glm::min(cornerBounds_.min, corner), glm::max(cornerBounds_.max, corner)};
    }
    OnMoved();
}

void Collider::OnEnable() {
    CollisionWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Current().Remove(*this);
}

void Collider::OnMoved() {
    if (activeAndEnabled()) CollisionWorld::Current().MarkMoved(*this);
}

float Collider::WorldRounding() const {
    if (rounding_ == 0) return 0;
    const Vec2 scale = transform().scale();
    return rounding_ * std::max(scale.x, scale.y);
}

void BoxCollider::SetBox(Vec2 size, Vec2 offset) {
    size_ = size;
    offset_ = offset;
    const Rect box = Rect::Around(offset, size);
    SetShape({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

}  // namespace hk
