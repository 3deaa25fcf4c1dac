/*
 * Turns each frame's touches and wheel turns into calls on the handlers of the objects under them.
 * In the input phase it applies the queued input, then advances one Gesture for each real finger,
 * and handles the wheel last. A gesture traces the point under its finger, then hovers, presses,
 * moves and releases in that order, filling in one PointerEvent that handlers are given. Its
 * press, click and drag targets are chosen at the press and can only be dropped after that, not
 * replaced.
 */
#include "engine/input/pointer_system.h"

#include <algorithm>

namespace hk {
namespace {

/// How far a finger may wander, in design units, and still be tapping.
constexpr float kDragThreshold = 20;

// Calls the method on each enabled Handler of the object, and does nothing for null. Handlers must
// also be Components, since the cast to a reference throws otherwise. Whether the object is active
// is left to the caller.
template <class Handler, class Argument>
void Send(Object* object, void (Handler::*method)(Argument), const auto& argument) {
    if (!object) return;
    object->ForEach<Handler>([&](Handler& handler) {
        if (dynamic_cast<Component&>(handler).enabled()) (handler.*method)(argument);
    });
}

/// Passes over controls that are switched off, so that a progress bar does not hold its list still.
template <class Handler>
Object* FindWillingHandler(Object* from) {
    Object* found = FindHandler<Handler>(from);
    while (found && !IsInteractable(*found)) found = FindHandler<Handler>(found->parent());
    return found;
}

RaycastHit TopHit(Vec2 screenPoint) {
    const auto hits = Raycast(screenPoint);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void TurnWheel(const WheelInput& wheel) {
    // The search climbs from the topmost object, so a wheel turned over a list's item scrolls the
    // list.
    if (Object* list = FindHandler<IScrollHandler>(TopHit(wheel.position).object)) {
        Send(list, &IScrollHandler::OnScroll, wheel.notches);
    } else {
        Input::PinchByWheel(wheel);
    }
}

bool Holds(const std::vector<Ref<Object>>& objects, const Object* object) {
    return std::ranges::find(objects, object, &Ref<Object>::get) != objects.end();
}

}  // namespace

bool PointerEvent::IsOver(const Object& object) const {
    return Holds(hovered, &object);
}

void PointerSystem::Run(Phase phase) {
    if (phase != Phase::input) return;
    Input::BeginFrame();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fromWheel) continue;
        // The first sight of a finger creates its gesture, and its release erases it, so a finger
        // number used again starts afresh.
        gestures_[touch.finger].Advance(touch);
        if (touch.phase == TouchPhase::Ended) gestures_.erase(touch.finger);
    }
    // Comes after the loop over the touches because PinchByWheel may add to that list, which would
    // invalidate the span being walked.
    for (const InputEvent& event : Input::Events())
        if (const auto* wheel = std::get_if<WheelInput>(&event)) TurnWheel(*wheel);
}

void PointerSystem::Gesture::Advance(const Touch& touch) {
    // A resting finger is traced too: things move, appear and vanish under it.
    const RaycastHit top = TopHit(touch.position);
    event_.pointerId = touch.finger;
    event_.position = touch.position;
    event_.delta = touch.delta;
    event_.enterCamera = top.camera;

    // Hovering comes first, so that a press already finds the hovered list filled. Moving comes
    // before releasing, so that a last jump of the finger can still start a drag and call off the
    // click.
    Hover(top.object);
    if (touch.phase == TouchPhase::Began) Press(top.object);
    if (touch.delta != Vec2{0, 0}) Move();
    if (touch.phase == TouchPhase::Ended) Release(top.object);
}

void PointerSystem::Gesture::Hover(Object* top) {
    // The new list is in place before anyone is told. When a finger slides from one button to
    // another in the same panel, the first hears an exit and the second an enter; the panel is in
    // both lists and hears nothing.
    const auto before = std::exchange(event_.hovered, {});
    for (Object* each = top; each; each = each->parent()) event_.hovered.emplace_back(each);

    for (Object* left : before) {
        if (left && left->activeInHierarchy() && !event_.IsOver(*left)) {
            Send(left, &IPointerExitHandler::OnPointerExit, event_);
        }
    }
    for (Object* entered : event_.hovered)
        if (!Holds(before, entered)) Send(entered, &IPointerEnterHandler::OnPointerEnter, event_);
}

void PointerSystem::Gesture::Press(Object* top) {
    Object* pressed = FindWillingHandler<IPointerDownHandler>(top);
    // Unlike the other two searches, this one stops at a control that is switched off, so the
    // click does not pass to an ancestor behind it.
    clickTarget_ = FindHandler<IPointerClickHandler>(top);
    event_.pressPosition = event_.position;
    event_.pressCamera = event_.enterCamera;
    event_.pointerPress = pressed ? pressed : clickTarget_.get();
    event_.pointerDrag = FindWillingHandler<IDragHandler>(top);

    Send(pressed, &IPointerDownHandler::OnPointerDown, event_);
    Send(event_.pointerDrag, &IDragHandler::OnInitializePotentialDrag, event_);
}

void PointerSystem::Gesture::Move() {
    // Scales design units to pixels: on a screen twice as high as the design, the finger has to
    // move 40 pixels.
    const float threshold = kDragThreshold * Screen::size().y / Screen::kDesignSize.y;
    const bool moved = Distance(event_.position, event_.pressPosition) >= threshold;
    // A panned world stays under the finger, so there the movement alone tells a pan from a tap.
    if (moved && clickTarget_ && clickTarget_->layer() != kUiLayer) clickTarget_ = nullptr;
    if (!event_.pointerDrag) return;
    if (!event_.dragging) {
        if (!moved) return;
        event_.dragging = true;
        Send(event_.pointerDrag, &IDragHandler::OnBeginDrag, event_);

        // A button lets go when the list it is in starts to scroll.
        if (clickTarget_.get() != event_.pointerDrag.get()) clickTarget_ = nullptr;
        if (event_.pointerPress.get() != event_.pointerDrag.get()) {
            // Clearing pointerPress here keeps Release from sending a second OnPointerUp.
            Send(std::exchange(event_.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, event_);
        }
    }
    // Also sent in the frame the drag begins, right after OnBeginDrag.
    Send(event_.pointerDrag, &IDragHandler::OnDrag, event_);
}

void PointerSystem::Gesture::Release(Object* top) {
    // Decided before OnPointerUp, whose handlers may change the scene. The check for null matters,
    // as two missing handlers would compare equal.
    const bool clicks = clickTarget_ && FindHandler<IPointerClickHandler>(top) == clickTarget_.get();
    Send(event_.pointerPress, &IPointerUpHandler::OnPointerUp, event_);
    if (clicks && clickTarget_->activeInHierarchy()) {
        Send(clickTarget_, &IPointerClickHandler::OnPointerClick, event_);
    }
    if (event_.dragging) Send(event_.pointerDrag, &IDragHandler::OnEndDrag, event_);

    // Cleared before the last exits, so that those handlers are not told of a drag that is over.
    event_.pointerDrag = nullptr;
    event_.dragging = false;
    Hover(nullptr);
}

}  // namespace hk
