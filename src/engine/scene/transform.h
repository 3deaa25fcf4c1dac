#pragma once

#include <vector>

#include "engine/core/math.h"

namespace hk {

class Object;

/// Hears that a transform or one of its ancestors has changed: once, until its placement is read again.
class TransformWatcher {
public:
    virtual void OnMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's placement relative to its parent: y up, degrees counter-clockwise. What is not called
/// local is in world space.
class Transform {
public:
    explicit Transform(Object& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec2 localPosition() const { return position_; }
    float localRotation() const { return rotation_; }
    Vec2 localScale() const { return scale_; }
    void SetLocalPosition(Vec2 position) { Change(position_, position); }
    void SetLocalRotation(float degrees) { Change(rotation_, degrees); }
    void SetLocalScale(Vec2 scale) { Change(scale_, scale); }
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 position() const { return matrix().origin; }
    float rotation() const;
    Vec2 scale() const { return {Length(matrix().x), Length(matrix().y)}; }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 offset) { SetPosition(position() + offset); }

    Vec2 right() const { return DirectionOf(rotation()); }
    Vec2 up() const { return DirectionOf(rotation() + 90); }
    void SetRight(Vec2 direction) { SetRotation(AngleOf(direction)); }
    void SetUp(Vec2 direction) { SetRotation(AngleOf(direction) - 90); }

    /// Depth, added up over the ancestors. Among equal draw orders a lower z is in front, and below
    /// `kNearestZ` nothing is drawn.
    float z() const;
    float localZ() const { return z_; }
    void SetLocalZ(float z) { z_ = z; }
    static constexpr float kNearestZ = -100;

    /// From local to world space.
    const Affine& matrix() const {
        if (stale_) Refresh();
        return matrix_;
    }
    Vec2 ToWorld(Vec2 local) const { return matrix() * local; }
    Vec2 ToLocal(Vec2 world) const { return matrix().Inverse() * world; }

    /// `watcher` is a component of the same object, and so lives as long.
    void Watch(TransformWatcher& watcher) { watchers_.push_back(&watcher); }
    void Unwatch(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

private:
    friend class Object;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    void Refresh() const;

    Object& object_;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float z_ = 0;
    mutable Affine matrix_;
    mutable bool stale_ = true;
    /// Whether a child may have read its placement since this last changed. A unit moves every frame and
    /// its parts are seldom read, so most moves need not visit the parts to tell them.
    mutable bool freshChildren_ = false;
    std::vector<TransformWatcher*> watchers_;
};

}  // namespace hk
