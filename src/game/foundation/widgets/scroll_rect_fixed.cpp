#include "game/foundation/widgets/scroll_rect_fixed.h"

namespace hk {
namespace {

/// The share of the remaining way that a glide covers in a second's worth of frames.
constexpr float kGlideRate = 5;
constexpr float kArrived = 1e-5f;

}  // namespace

void ScrollRectFixed::SetPosition(Vec2 from, Vec2 to, float seconds) {
    StopMovement();
    StartRoutine(IESetPosition(from, to, seconds));
}

void ScrollRectFixed::StopMovement() {
    ScrollView::StopMovement();
    StopAllRoutines();
}

void ScrollRectFixed::OnInitializePotentialDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    StopMovement();
    pointerID_ = event.pointerId;
}

void ScrollRectFixed::OnBeginDrag(const PointerEvent& event) {
    if (event.pointerId == pointerID_) ScrollView::OnBeginDrag(event);
}

void ScrollRectFixed::OnDrag(const PointerEvent& event) {
    if (event.pointerId == pointerID_) ScrollView::OnDrag(event);
}

void ScrollRectFixed::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == pointerID_) ScrollView::OnEndDrag(event);
}

void ScrollRectFixed::OnEnable() {
    if (scrollOnEnable) SetPosition(start, end, delay);
}

Routine ScrollRectFixed::IESetPosition(Vec2 from, Vec2 to, float seconds) {
    co_await EndOfFrame();
    SetNormalizedPosition(from);
    co_await RealSeconds(seconds);
    // Counted here rather than read back: on an axis where everything fits, the view never gets there.
    for (Vec2 position = from; Distance(position, to) >= kArrived;) {
        position = Lerp(position, to, Time::realDelta() * kGlideRate);
        SetNormalizedPosition(position);
        co_await NextFrame();
    }
}

}  // namespace hk
