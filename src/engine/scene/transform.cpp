/*
 * Works out world matrices lazily: a change only marks them stale, and the next read rebuilds
 * them. Rotation and depth are instead summed over the ancestors on every read.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace hk {

float Transform::rotation() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().rotation() + rotation_ : rotation_;
}

float Transform::z() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().z() + z_ : z_;
}

void Transform::SetPosition(Vec2 position) {
    const Object* parent = object_.parent();
    SetLocalPosition(parent ? parent->transform().ToLocal(position) : position);
}

void Transform::SetRotation(float degrees) {
    const Object* parent = object_.parent();
    // The difference is not wrapped: under a parent at 350, asking for 10 stores -340.
    SetLocalRotation(parent ? degrees - parent->transform().rotation() : degrees);
}

void Transform::Invalidate() {
    if (stale_) return;  // then so are all descendants
    stale_ = true;
    // A child's `Refresh` sets this; while it is clear, no child's matrix is outdated by the
    // change.
    if (std::exchange(freshChildren_, false)) {
        for (Object* child : object_.children()) child->transform().Invalidate();
    }
    for (TransformWatcher* watcher : watchers_) watcher->OnMoved();
}

void Transform::Refresh() const {
    matrix_ = Affine::From(position_, rotation_, scale_);
    if (const Object* parent = object_.parent()) {
        const Transform& above = parent->transform();
        // Reading the parent's matrix refreshes stale ancestors first, so that `Invalidate` may
        // stop at a stale transform.
        matrix_ = above.matrix() * matrix_;
        above.freshChildren_ = true;
    }
    stale_ = false;
}

}  // namespace hk
