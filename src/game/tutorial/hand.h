#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

class Label;
class RectTransform;
class Skeleton;

/// Somewhere to point at, in the interface camera's world. It keeps up with what it stands for, since
/// dialogs ease in, soldiers walk and windows change their shape.
class Spot {
public:
    /// Where the gesture is made, how far from there the fingertip rests so that the hand leaves it to be
    /// seen, and which way the hand faces (x -1: mirrored; y -1: reaching down).
    struct Place {
        Vec2 point;
        float reach = 0;
        Vec2 facing{1, 1};
    };

    /// A bare point, touched by the fingertip itself.
    Spot(Vec2 point = {0, 0});
    /// A piece of the interface, pointed at from beside it.
    Spot(Object& control);
    /// These two are seen through the "main" camera, and stay on the screen when their place leaves it. The
    /// glove keeps off the `neighbours`, places in the field too, where it can.
    static Spot InField(Vec2 point, std::vector<Vec2> neighbours = {});
    static Spot InField(Object& unit);

    Vec2 operator()() const { return read_().point; }
    Place place() const { return read_(); }

private:
    std::function<Place()> read_;
};

/// The pointing hand, which shows a tap or a drag over and over, in real time, until it is turned off.
class Hand final : public Component {
public:
    Ref<Object> hand;
    /// The line from the drag's anchor to the hand.
    Ref<RectTransform> direction;
    /// Marks where a drag ends.
    Ref<Object> goal;
    /// Has the clips "push" and "up"; shows the glove alone.
    Ref<Skeleton> skeletonGraphic;
    /// The same clips, showing the ring that pulses where the gesture is made.
    Ref<Skeleton> ring;
    /// Names the gesture; may be none.
    Ref<Object> lable;

    /// Shows a tap.
    void SetPoints(const Spot& p) { SetPoints(p, p, Vec2{0, 0}); }
    /// Shows a drag whose line is anchored at `pDirection`, or a tap if both ends are one.
    void SetPoints(const Spot& p1, const Spot& p2, const Spot& pDirection);
    void TurnOff();
    /// Places the hand and its line for one frame.
    void SetPoint(Vec2 point, Vec2 pDirection) const;
    /// Where the fingertip rests now: beside the point of the gesture, on the glove's side.
    Vec2 fingertip() const;

    /// The gesture being shown.
    Vec2 from() const { return from_(); }
    Vec2 to() const { return to_(); }
    bool dragging() const { return dragging_; }

private:
    void LateUpdate() override { Place(); }
    void Place() const;
    Routine IESetPoint();
    /// Plays a clip on the ring and the glove together, and gives its length.
    float Play(const char* clip) const;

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
