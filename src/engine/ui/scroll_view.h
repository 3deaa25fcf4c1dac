#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"

namespace hk {

/// Lets fingers and the wheel move `content` behind its parent's rectangle, the viewport, in real time. It
/// coasts after a flick and springs back from beyond its ends. Content smaller than the viewport rests at
/// the side that its pivot names.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled beyond its ends.
    bool elastic = true;
    bool inertia = true;
    /// Raised with the normalized position in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

    /// Clips this object and gives it a child "Content" that scrolls on one axis, starting at the top or the
    /// left, and spans the other. Size the content, or give it a layout that fits it.
    RectTransform& AddContent(Axis axis = Axis::Vertical);
    RectTransform& viewport() const;

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right; 0 where it all fits.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The normalized position that brings a descendant of the content nearest to the viewport's middle.
    Vec2 PositionShowing(const Object& item) const;

    /// In interface units a second.
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return grip_.has_value(); }
    virtual void StopMovement();

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

protected:
    void OnAdded() override { RectTransform::Of(object()); }
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The local positions of the content between its ends.
    Rect Range() const;
    Vec2 Normalize(Vec2 position) const;
    Vec2 ToViewport(const PointerEvent& event) const;
    float Coast(int axis, float position, const Rect& range);

    /// During a drag: from the finger to the content, in the viewport's space.
    std::optional<Vec2> grip_;
    Vec2 velocity_{0, 0};
    /// What the wheel has asked for and the content has not yet moved.
    Vec2 wheelLeft_{0, 0};
    Vec2 lastPosition_{0, 0};
};

}  // namespace hk
