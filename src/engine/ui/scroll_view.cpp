/*
 * Moves the content by setting its local position, in the viewport's space, from a drag, the wheel
 * or leftover speed. A drag writes the position at once, while the wheel and the speed are worked
 * off in `LateUpdate`, which also measures the speed of a drag. `Range` gives the positions
 * between the ends, and both the clamping and the normalized positions are built on it. While
 * `grip_` is set, nothing coasts and the wheel is ignored.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace hk {
namespace {

// Shares per frame.
constexpr float kCoastKeeps = 0.965f;
constexpr float kOvershootKeeps = 0.65f;
constexpr float kSpringCloses = 0.18f;
constexpr float kWheelCloses = 0.3f;
constexpr float kVelocityFollows = 0.35f;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.2f;
constexpr float kUnitsPerNotch = 160;
constexpr float kStretchiness = 0.55f;

/// The further the pull, the less of it shows; never more than the viewport's size.
float Stretched(float pull, float viewSize) {
    // Keeps the sign of the pull. With a viewport of 500, a pull of 100 shows about 50 and one of
    // 1000 about 262.
    return pull * kStretchiness / (std::abs(pull) * kStretchiness / std::max(viewSize, 1.0f) + 1);
}

}  // namespace

RectTransform& ScrollView::AddContent(Axis axis) {
    horizontal = axis == Axis::Horizontal;
    vertical = !horizontal;
    object().Add<RectClip>();
    content = AddRect(object(), "Content").Dock(horizontal ? Align::Left : Align::Top, 0);
    return *content;
}

RectTransform& ScrollView::viewport() const {
    return content->object().parent()->Require<RectTransform>();
}

// Not clamped, so content pulled beyond an end gives a value below 0 or above 1.
Vec2 ScrollView::normalizedPosition() const {
    return Normalize(content->transform().localPosition());
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RebuildLayout(content->object());  // rows added in this frame count
    const Vec2 wanted = Range().At(1.0f - position);
    Vec2 local = content->transform().localPosition();
    for (const int axis : {0, 1})
        if (Scrolls(axis)) local[axis] = wanted[axis];
    content->transform().SetLocalPosition(local);
    // Otherwise the next `LateUpdate` would coast on from the new place.
    velocity_ = wheelLeft_ = {0, 0};
}

Vec2 ScrollView::PositionShowing(const Object& item) const {
    RebuildLayout(content->object());
    const auto* rect = item.Get<RectTransform>();
    const Vec2 middle = viewport().transform().ToLocal(rect ? rect->WorldRect().center() : item.position());
    // Moving the content by the gap between the item's middle and the viewport's would centre the
    // item; the clamp then keeps to the ends.
    const Vec2 centred = content->transform().localPosition() + viewport().rect().center() - middle;
    return glm::clamp(Normalize(centred), 0.0f, 1.0f);
}

void ScrollView::StopMovement() {
    velocity_ = wheelLeft_ = {0, 0};
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    velocity_ = wheelLeft_ = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!activeAndEnabled() || !content || !event.pressCamera) return;
    // Keeping this offset makes the content follow from where it was gripped instead of jumping to
    // the finger.
    grip_ = content->transform().localPosition() - ToViewport(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip_ || !event.pressCamera) return;
    const Rect range = Range();
    const Vec2 pulled = ToViewport(event) + *grip_;
    const Vec2 held = glm::clamp(pulled, range.min, range.max);

    Vec2 position = content->transform().localPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = held[axis];
        if (elastic) position[axis] += Stretched(pulled[axis] - held[axis], viewport().size()[axis]);
    }
    content->transform().SetLocalPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    grip_.reset();
    // With inertia the speed measured during the drag stays, and `Coast` uses it up.
    if (!inertia) velocity_ = {0, 0};
}

void ScrollView::OnScroll(float notches) {
    if (grip_) return;
    // `StopMovement` clears this too, so it is saved first and quick notches add up.
    const Vec2 left = wheelLeft_;
    StopMovement();
    wheelLeft_ = left + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kUnitsPerNotch;
}

void ScrollView::OnDisable() {
    grip_.reset();
    velocity_ = wheelLeft_ = {0, 0};
}

void ScrollView::LateUpdate() {
    if (!content) return;
    Vec2 position = content->transform().localPosition();
    if (grip_) {
        velocity_ = Lerp(velocity_, (position - lastPosition_) / Time::realDelta(), kVelocityFollows);
    } else {
        const Rect range = Range();
        for (const int axis : {0, 1})
            if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], range);
        content->transform().SetLocalPosition(position);
    }
    // Compares with the last frame, so moves by `SetNormalizedPosition` are reported here too.
    if (std::exchange(lastPosition_, position) != position) onValueChanged(normalizedPosition());
}

float ScrollView::Coast(int axis, float position, const Rect& range) {
    const auto hold = [&](float value) { return std::clamp(value, range.min[axis], range.max[axis]); };
    // A notch of 160 moves 48 in the first frame and 33.6 in the next; the speed below is not
    // applied until the rest is within 0.2.
    if (std::abs(wheelLeft_[axis]) > kRestDistance) {
        const float step = wheelLeft_[axis] * kWheelCloses;
        wheelLeft_[axis] -= step;
        return hold(position + step);
    }

    float& speed = velocity_[axis];
    position += speed * Time::realDelta();
    const float beyond = position - hold(position);
    speed *= beyond == 0 ? kCoastKeeps : elastic ? kOvershootKeeps : 0;
    if (std::abs(speed) < kRestSpeed) speed = 0;
    // From 10 beyond an end, the spring leaves 8.2, and the last 0.2 snaps to the end.
    return elastic && std::abs(beyond) > kRestDistance ? position - beyond * kSpringCloses : hold(position);
}

Rect ScrollView::Range() const {
    const Rect view = viewport().rect();
    const Vec2 size = glm::max(content->size() * glm::abs(content->transform().localScale()), view.size());
    // Here the content's lower left corner meets the viewport's. With a viewport from 0 to 100,
    // content 300 high and a pivot of 1, y runs from 100 to 300.
    const Vec2 highest = view.min + size * content->pivot();
    return {highest - (size - view.size()), highest};
}

Vec2 ScrollView::Normalize(Vec2 position) const {
    const Rect range = Range();
    Vec2 normalized{0, 0};
    for (const int axis : {0, 1})
        if (range.size()[axis] > 0)
            normalized[axis] = (range.max[axis] - position[axis]) / range.size()[axis];
    return normalized;
}

Vec2 ScrollView::ToViewport(const PointerEvent& event) const {
    return viewport().transform().ToLocal(event.pressCamera->ScreenToWorld(event.position));
}

}  // namespace hk
