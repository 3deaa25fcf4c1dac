#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace hk {

/// What follows the finger in a drag of the battle, and acts where it is dropped. Points are in the world of
/// its source's `GetCameraControl`.
class IObjectDrag {
public:
    virtual ~IObjectDrag() = default;
    virtual void OnBegin() = 0;
    virtual void OnCancel() = 0;
    virtual void OnDrag(Vec2 pos) = 0;
    virtual void OnDrop(Vec2 pos) = 0;
    /// False once the drag cannot go on, as when the unit being moved has died.
    virtual bool Active() = 0;
};

/// Where a drag starts: an item's slot, a portrait, a skill's button, a unit in the field. The player either
/// pulls out of it, or taps it and then presses anywhere.
class ObjectItem : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler,
                   public IDragHandler,
                   public IRaycastFilter {
public:
    /// Shown while the source is selected; may be none.
    Ref<Object> selectObj;
    /// While false, presses go through to whatever lies under it.
    bool interactable = true;
    /// It cannot stay selected, so it is only used by pulling out of it.
    bool onlyDrag = false;
    /// The camera through which it was last pressed.
    Ref<Camera> camView;

    virtual void OnSelect(bool selected);
    /// The object to drag, active and with an `IObjectDrag`; none when the source cannot be used now.
    virtual Object* CreateObject() = 0;
    /// The camera in whose world the dragged object moves: "main" unless overridden.
    virtual Camera& GetCameraControl() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool IsRaycastLocationValid(Vec2 /*worldPoint*/) const override { return interactable; }

protected:
    void Start() override { OnSelect(false); }
};

/// The one controller of the battle's drags: it keeps the selected source, and moves, drops or cancels its
/// object. Releasing over the source cancels. The camera holds still while a drag is in progress.
class GetObject final : public SceneInstance<GetObject> {
public:
    /// They catch the next press while a source seen by the "main" or the "ui" camera is selected.
    Ref<Object> panelMain;
    Ref<Object> panelUI;

    /// A drag is in progress.
    bool isAction() const { return objDrag_ != nullptr; }
    /// False outside a battle too.
    static bool IsDragging() { return Instance && Instance->isAction(); }
    ObjectItem* objectItem() const { return objectItem_; }

    /// Selects a source; none, or the selected one again, clears the selection. Not during a drag.
    void SelectItem(ObjectItem* item);
    /// Starts a drag from the selected source.
    void ForceAction(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// Repeats the last move, so that the object stays under a resting finger when the view moves.
    void UpdateDrag();

private:
    void Start() override;
    void Update() override { UpdateDrag(); }
    bool Owns(const PointerEvent& event) const { return isAction() && event.pointerId == pointerId_; }
    bool IsOverSource(const PointerEvent& event) const { return usingItem_ && event.IsOver(*usingItem_); }
    void Finish();

    Ref<ObjectItem> objectItem_;
    Ref<Object> usingItem_;
    Ref<Object> objDrag_;
    Ref<IObjectDrag> drag_;
    Ref<Camera> cameraView_;
    int pointerId_ = 0;
    std::optional<PointerEvent> eventDragData_;
};

/// A full-screen catch panel: a press on it starts the selected source's drag. It lies behind the rest of
/// the interface.
class PanelBG final : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler,
                      public IRaycastFilter {
public:
    /// Sources of the field can be pressed through it.
    bool sparesFieldSources = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { GetObject::Instance->OnEndDrag(event); }
    void OnDrag(const PointerEvent& event) override { GetObject::Instance->OnDrag(event); }
    bool IsRaycastLocationValid(Vec2 worldPoint) const override;
};

/// Adds the controller and its panels to a full-screen part of the interface, before any source.
void AddDragController(Object& parent);

}  // namespace hk
