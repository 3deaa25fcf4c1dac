/*
 * Lets the player take an object from a source and drop it on the field, by dragging or by tapping
 * twice. Pressing an ObjectItem selects it and shows the panel for the camera it was seen by. The
 * drag begins when the pointer leaves the source or presses that panel: ForceAction creates the
 * object, OnDrag moves it, and OnEndDrag drops or cancels it. GetObject holds the one selection
 * and the one drag, and both endings go through Finish.
 */
#include "game/battle/drag/get_object.h"

#include "engine/physics/physics.h"
#include "game/battle/camera/camera_control.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/layers.h"
#include "game/foundation/widgets/cameras.h"

namespace hk {

void ObjectItem::OnSelect(bool selected) {
    if (selectObj) selectObj->SetActive(selected);
}

Camera& ObjectItem::GetCameraControl() const {
    return CameraManager::GetCamera("main");
}

void ObjectItem::OnPointerDown(const PointerEvent& event) {
    // Must be set before SelectItem, which picks the panel by it.
    camView = event.enterCamera;
    GetObject::Instance->SelectItem(this);
}

void ObjectItem::OnPointerUp(const PointerEvent& event) {
    // Not a toggle: a source that had nothing to drag has lost the selection already.
    if (onlyDrag && GetObject::Instance->objectItem() == this) GetObject::Instance->SelectItem(nullptr);
    // SelectItem refuses to act during a drag, so in that case the selection is cleared from here,
    // through Finish.
    GetObject::Instance->OnEndDrag(event);
}

void ObjectItem::OnPointerExit(const PointerEvent& event) {
    if (event.pointerDrag) GetObject::Instance->ForceAction(event);
}

void ObjectItem::OnDrag(const PointerEvent& event) {
    GetObject::Instance->OnDrag(event);
}

void GetObject::SelectItem(ObjectItem* item) {
    if (isAction()) return;
    // Pressing the selected source again deselects it.
    if (item == objectItem_) item = nullptr;
    if (!item || item->camView) {
        const auto seenBy = [item](std::string_view id) {
            return item && item->camView == &CameraManager::GetCamera(id);
        };
        panelMain->SetActive(seenBy("main"));
        panelUI->SetActive(seenBy("ui"));
    }
    if (objectItem_) objectItem_->OnSelect(false);
    if (item) item->OnSelect(true);
    objectItem_ = item;
}

void GetObject::ForceAction(const PointerEvent& event) {
    ObjectItem* source = objectItem_;
    if (!source || isAction()) return;
    objDrag_ = source->CreateObject();
    // A source may have nothing to give; then the selection is dropped and no drag begins.
    if (!objDrag_) return SelectItem(nullptr);
    constexpr float kInFront = -10;
    objDrag_->transform().SetLocalZ(kInFront);
    drag_ = objDrag_->Require<IObjectDrag>();
    drag_->OnBegin();
    // Taken from the source's own choice, not from the camera that saw the press, so a source in
    // the interface can still drop into the main camera's world.
    cameraView_ = source->GetCameraControl();
    usingItem_ = source->object();
    pointerId_ = event.pointerId;
    eventDragData_ = event;
}

void GetObject::OnDrag(const PointerEvent& event) {
    if (!Owns(event)) return;
    eventDragData_ = event;
    const Vec2 point = cameraView_->ScreenToWorld(event.position);
    objDrag_->transform().SetPosition(point);
    drag_->OnDrag(point);
    // The object is hidden while the pointer is over its source, where a release cancels instead
    // of dropping.
    objDrag_->SetActive(!IsOverSource(event));
    // The dragged object can end the drag itself by no longer being active after a move.
    if (drag_->Active()) return;
    drag_->OnCancel();
    Finish();
}

void GetObject::OnEndDrag(const PointerEvent& event) {
    if (!Owns(event)) return;
    if (IsOverSource(event)) {
        drag_->OnCancel();
    } else {
        drag_->OnDrop(cameraView_->ScreenToWorld(event.position));
    }
    Finish();
}

void GetObject::UpdateDrag() {
    // Passes a copy, because OnDrag overwrites `eventDragData_` while it still reads its argument.
    if (isAction() && eventDragData_) OnDrag(PointerEvent(*eventDragData_));
}

void GetObject::Start() {
    // Stops panning and zooming during a drag. The slide at the screen's edge does not ask these
    // conditions, so it still works.
    const auto noDrag = [] { return !IsDragging(); };
    if (Camera_Movement::Instance) Camera_Movement::Instance->conditions.emplace_back(noDrag);
    if (Camera_Zoom::Instance) Camera_Zoom::Instance->conditions.emplace_back(noDrag);
}

void GetObject::Finish() {
    objDrag_ = nullptr;
    SelectItem(nullptr);
}

// Moves the new object at once, so that it appears under the finger without waiting for a
// movement.
void PanelBG::OnPointerDown(const PointerEvent& event) {
    GetObject::Instance->ForceAction(event);
    GetObject::Instance->OnDrag(event);
}

// The field's panel covers the screen, yet it must let a press through to another source on the
// field. The point is converted from the interface's world to the main camera's before colliders
// are looked up.
bool PanelBG::IsRaycastLocationValid(Vec2 worldPoint) const {
    if (!sparesFieldSources) return true;
    const auto colliders = Physics::OverlapPoint(PositionChanger::Change(worldPoint, "ui", "main"));
    return std::ranges::none_of(
        colliders, [](const Collider* each) { return each->object().GetInParent<ObjectItem>(); });
}

void AddDragController(Object& parent) {
    auto root = kit::Box(parent, "Drag").Fill();
    auto& controller = root.Add<GetObject>();
    controller.panelMain = kit::Box(root, "PanelMain").Fill().Hidden();
    controller.panelMain->Add<PanelBG>().sparesFieldSources = true;
    controller.panelUI = kit::Box(root, "PanelUI").Fill().Hidden();
    controller.panelUI->Add<PanelBG>();
}

}  // namespace hk
