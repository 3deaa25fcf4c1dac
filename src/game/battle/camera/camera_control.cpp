/*
 * Turns pointer and touch input into panning and zooming of the rig. Each late update, panning
 * first pulls the view back inside the bounds, then follows a small state machine: a press becomes
 * a drag once it has moved far enough, and a released drag coasts in a routine. Zooming compares
 * the spread of the touches with the spread at the start of the pinch. Both ask the same
 * conditions and blocking layers, and both place the rig through GetPosInMap. A new press or
 * scripted move stops the routine under way.
 */
#include "game/battle/camera/camera_control.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/battle/drag/get_object.h"
#include "game/foundation/widgets/phase_input.h"

namespace hk {

Vec2 CameraGesture::GetMousePosition(const Camera& camera) {
    return camera.ScreenToWorld(Input::PointerPosition());
}

bool CameraGesture::ConditionsHold() const {
    return std::ranges::all_of(conditions, [](const auto& holds) { return holds(); });
}

// Each camera has its own world and layers, so the pointer is converted for each one and tested
// against the blocking layers that this camera sees.
bool CameraGesture::IsBlocked() const {
    const auto onCollider = [this](const Camera* camera) {
        return !Physics::OverlapPoint(GetMousePosition(*camera), layerBlock & camera->layers).empty();
    };
    return std::ranges::any_of(Camera::All(), onCollider) || PhaseInput::IsPointerOverObject(layerBlock) ||
           GetObject::IsDragging();
}

void Camera_Movement::SetActive(bool active) {
    Instance->SetEnabled(active);
    Instance->Require<Camera_Zoom>().SetEnabled(active);
}

// `cameraSize` is half the view's height. With bounds from -8 to 8 and a half width of 5, x is
// held between -3 and 3. If the view is larger than the map, the lower bound wins, because it is
// applied last.
Vec2 Camera_Movement::GetPosInMap(Vec2 point, float cameraSize) const {
    const Vec2 half = Vec2{Screen::aspect(), 1} * cameraSize;
    return glm::max(glm::min(point, bounds.max - half), bounds.min + half);
}

bool Camera_Movement::PosInCamera(Vec2 point) const {
    const Vec2 room = halfView() * 0.9f - glm::abs(point - position());
    return room.x > 0 && room.y > 0;
}

// Moves no farther than needed. With a half width of 5, a view at 0 and a box from 4 to 8, x
// becomes 3 and the view covers -2 to 8. For a box larger than the view, its max side wins.
Vec2 Camera_Movement::GetPosCameraAnchorBounds(const Rect& box) const {
    return glm::max(glm::min(position(), box.min + halfView()), box.max - halfView());
}

void Camera_Movement::MoveScreenToMouse() {
    if (!canScrollMap() || PosInCamera(mousePosition())) return;
    MoveTo(MoveTowards(position(), mousePosition(), speedMoveScreenToMouse * Time::delta()));
}

void Camera_Movement::SetSmoothPosition(Vec2 target) {
    StopMove();
    StartRoutine(SetSmoothPositionControl(target));
}

void Camera_Movement::ScrollMap() {
    constexpr float kDragThreshold = 0.15f;
    // A window that is made wider would otherwise show what lies beyond the map.
    MoveTo(position());
    const int touches = Input::TouchCount();
    if (touches == 0 && !putMap_ && !holdMap_) return;

    const bool allowed = canScrollMap() && !IsBlocked();
    // A change in the number of fingers shifts the pointer, so the grip is taken anew; otherwise
    // the map would jump.
    if (Input::PointerDown() || (touches > 0 && touches != touchCount_)) {
        touchCount_ = touches;
        pushPosition_ = mousePosition();
        putMap_ = allowed;
        holdMap_ = holdMap_ && allowed;
        StopMove();
    }
    if (putMap_ && Distance(pushPosition_, mousePosition()) > kDragThreshold) {
        holdMap_ = true;
        putMap_ = false;
        // Gripping again here keeps the map from leaping by the threshold when the drag starts.
        pushPosition_ = mousePosition();
        direction_ = {0, 0};
    }
    if (holdMap_ && Input::PointerHeld()) DragMap();
    if (Input::PointerUp() || touches == 0 || !allowed) {
        if (holdMap_) StartRoutine(MoveAdd(direction_));
        holdMap_ = putMap_ = false;
    }
    if (GetObject::IsDragging() && (!canSlide || canSlide())) SlideAtEdge();
}

// The camera moves opposite to the finger: gripped at 2 with the finger now at 3, it wants to go
// to -1. If the bounds stop it at -0.5, the grip becomes 2.5, which is where the finger then
// points.
void Camera_Movement::DragMap() {
    const Vec2 wanted = position() - mousePosition() + pushPosition_;
    const Vec2 reached = GetPosInMap(wanted);
    direction_ = reached - position();
    // At a border the grip slips along with the finger, so that dragging back moves the view at once.
    pushPosition_ += reached - wanted;
    transform().SetPosition(reached);
}

void Camera_Movement::SlideAtEdge() {
    constexpr float kEdge = 1;
    constexpr float kSpeed = 3;
    const Vec2 offset = mousePosition() - position();
    const Vec2 room = halfView() - glm::abs(offset);
    if (std::min(room.x, room.y) >= kEdge) return;
    MoveTo(position() + Normalized(offset) * (kSpeed * Time::realDelta()));
    // The view moved under a resting finger, so the last drag event is replayed to keep the
    // dragged object beneath it.
    GetObject::Instance->UpdateDrag();
}

// With a friction of 0.1 this makes 25 moves, together about ten times the last frame's. Friction
// must stay above zero, or the speed never falls and the loop runs until StopMove.
Routine Camera_Movement::MoveAdd(Vec2 direction) {
    constexpr float kSlowest = 0.1f;
    for (float speed = 1; speed > kSlowest; speed /= 1 + friction) {
        MoveTo(position() + direction * speed);
        co_await NextFrame();
    }
}

Routine Camera_Movement::SetSmoothPositionControl(Vec2 target) {
    constexpr float kAcceleration = 10;
    // The target is clamped again each frame, since a zoom under way changes which places are
    // allowed.
    for (float speed = 0; position() != GetPosInMap(target); speed += kAcceleration * Time::delta()) {
        transform().SetPosition(MoveTowards(position(), GetPosInMap(target), speed * Time::delta()));
        co_await NextFrame();
    }
}

// `zoomSize.min` must hold its fraction before this runs: 0.55 of a view of 10.6 becomes 5.83.
void Camera_Zoom::Awake() {
    // Not at the first frame: by then the opening move may have shrunk the view.
    zoomSize.max = cameraView().size;
    zoomSize.min *= zoomSize.max;
}

void Camera_Zoom::ZoomCamera() {
    constexpr float kFollowRate = 5;
    Camera& camera = cameraView();
    float spread = 0;
    for (const Touch& touch : Input::Touches())
        spread += Distance(mousePosition(), camera.ScreenToWorld(touch.position));
    if (spread > 0 && (!canZoomMap() || IsBlocked())) return;
    if (std::exchange(touchCount_, Input::TouchCount()) != Input::TouchCount()) {
        startSize_ = camera.size;
        dPush_ = spread;
    }
    // No touches, or a single one right at the pointer, give no spread to divide by.
    if (spread == 0) return;

    const float target = std::clamp(startSize_ + zoomScale * (startSize_ * dPush_ / spread - startSize_),
                                    zoomSize.min, zoomSize.max);
    // Solves the line above for the spread that yields the clamped target. Past a limit the grip
    // slips along, so reversing the pinch works at once.
    dPush_ = spread * ((startSize_ + (target - startSize_) / zoomScale) / startSize_);
    camera.size =
        Lerp(camera.size, target, Time::realDelta() * kFollowRate * (target > camera.size ? 2.0f : 1.0f));
    // A view that has grown near a border would reach past the map, so the position is clamped for
    // the new size.
    transform().SetPosition(Require<Camera_Movement>().GetPosInMap(position()));
}

}  // namespace hk
