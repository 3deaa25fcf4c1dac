#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace hk {

class Label;
class RectTransform;
class Skeleton;

/// Somewhere to point at, in the interface camera's world. It keeps up with what it stands for, since
/// dialogs ease in, soldiers walk and windows change their shape.
class Spot {
public:
    Spot(Vec2 point = {0, 0}) : read_([point] { return point; }) {}
    /// A piece of the interface.
    Spot(Object& control);
    /// These two are seen through the "main" camera, and stay on the screen when their place leaves it.
    static Spot InField(Vec2 point);
    static Spot InField(Object& unit);

    Vec2 operator()() const { return read_(); }

private:
    std::function<Vec2()> read_;
};

/// The pointing hand, which shows a tap or a drag over and over, in real time, until it is turned off.
class Hand final : public Component {
public:
    Ref<Object> hand;
    /// The line from the drag's anchor to the hand.
    Ref<RectTransform> direction;
    /// Marks where a drag ends.
    Ref<Object> goal;
    /// Has the clips "push" and "up".
    Ref<Skeleton> skeletonGraphic;
    /// Names the gesture; may be none.
    Ref<Object> lable;

    /// Shows a tap.
    void SetPoints(const Spot& p) { SetPoints(p, p, Vec2{0, 0}); }
    /// Shows a drag whose line is anchored at `pDirection`, or a tap if both ends are one.
    void SetPoints(const Spot& p1, const Spot& p2, const Spot& pDirection);
    void TurnOff();
    /// Places the hand and its line for one frame.
    void SetPoint(Vec2 point, Vec2 pDirection) const;

    /// The gesture being shown.
    Vec2 from() const { return from_(); }
    Vec2 to() const { return to_(); }
    bool dragging() const { return dragging_; }

private:
    void LateUpdate() override { Place(); }
    void Place() const;
    Routine IESetPoint();

    Spot from_;
    Spot to_;
    Spot anchor_;
    bool dragging_ = false;
    /// How far the hand has come from `from_`.
    float travelled_ = 0;
};

/// Adds a hidden hand, named "GuideHand", to a full-screen layer. It takes no taps.
Hand& AddHand(Object& layer);

}  // namespace hk
