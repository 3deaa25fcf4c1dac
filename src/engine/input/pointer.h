#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace hk {

/// What one finger is doing, as handlers are told of it. It may be copied and kept.
struct PointerEvent {
    int pointerId = 0;
    /// Screen pixels, y up.
    Vec2 position{};
    Vec2 pressPosition{};
    /// The movement since the last frame.
    Vec2 delta{};
    /// The cameras that see what is under the finger now, and what it pressed.
    Ref<Camera> enterCamera;
    Ref<Camera> pressCamera;
    /// The object that took the press.
    Ref<Object> pointerPress;
    /// The object that takes this finger's drag, from the press to the release.
    Ref<Object> pointerDrag;
    /// The finger has moved far enough for its drag to begin.
    bool dragging = false;
    /// The topmost object under the finger, then its ancestors.
    std::vector<Ref<Object>> hovered;

    /// Whether the finger is over that object or one of its descendants.
    bool IsOver(const Object& object) const;
};

// A component takes pointer events by also deriving from the interfaces below. An event goes to the topmost
// object under the finger, or else to its nearest ancestor that handles it. What was pressed or is being
// dragged hears of the rest of the gesture even if it has been deactivated since.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The finger that pressed this object was lifted, wherever it is, or began to drag something else.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger was pressed and lifted on this object, and dragged nothing else meanwhile.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// The finger left this object and its descendants: in mid-drag, or last of all when it is lifted.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press, before it is known whether a drag will follow.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Takes the mouse wheel, which over anything else is played as a pinch.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float notches) = 0;
};

/// A handler that can be switched off while it still stops presses, as a greyed button does.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractable() const = 0;
};

/// Can let presses on its object, and on that object's descendants, through to what lies below.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 worldPoint) const = 0;
};

/// Whether one of the object's enabled components is a `Handler`; the object itself may be inactive.
template <class Handler>
bool Handles(const Object& object) {
    bool handles = false;
    object.ForEach<Handler>([&](Handler& each) { handles |= dynamic_cast<Component&>(each).enabled(); });
    return handles;
}

/// The object, or its nearest ancestor, that handles `Handler`'s events.
template <class Handler>
Object* FindHandler(Object* object) {
    while (object && !Handles<Handler>(*object)) object = object->parent();
    return object;
}

/// Whether the object itself answers a tap.
inline bool HandlesTaps(const Object& object) {
    return Handles<IPointerClickHandler>(object) || Handles<IPointerDownHandler>(object);
}

/// Whether the object itself answers a tap or a drag.
inline bool HandlesPointer(const Object& object) {
    return HandlesTaps(object) || Handles<IDragHandler>(object);
}

/// False while the object has a control that is switched off.
inline bool IsInteractable(const Object& object) {
    const auto* control = object.Get<IInteractable>();
    return !control || control->IsInteractable();
}

}  // namespace hk
