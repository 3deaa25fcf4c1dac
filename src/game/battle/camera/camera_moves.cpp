/*
 * Holds the scripted moves of the battle camera and the assembly of its rig. Flights and the
 * opening move change the rig's position or the camera's size in routines, while shaking offsets
 * just the camera object below the rig. A flight bars panning through a condition, whereas the
 * opening switches both gestures off. BuildCameraRig sets the size first, because other components
 * take their starting size from it.
 */
#include "game/battle/camera/camera_moves.h"

#include "game/battle/camera/camera_control.h"
#include "game/foundation/layers.h"

namespace hk {

RoutineHandle Camera_View::ViewIn(Vec2 position, float speed, float zoomSize) {
    // A flight cut short here leaves `activate_` set; the new one sets it again and clears it on
    // arrival.
    Instance->StopAllRoutines();
    return Instance->StartRoutine(Instance->IEViewTo(position, Instance->rootSize_ * zoomSize, speed));
}

void Camera_View::Awake() {
    cameraView_ = object().GetInChildren<Camera>();
    rootSize_ = cameraView_->size;
}

void Camera_View::Start() {
    Require<Camera_Movement>().conditions.emplace_back([this] { return !activate_; });
}

Routine Camera_View::IEViewTo(Vec2 target, float sizeTarget, float speed) {
    constexpr float kGainPerFrame = 1.05f;
    constexpr float kArrived = 1e-5f;
    activate_ = true;
    // Clamped for the final size, since the view may be allowed elsewhere once it has zoomed.
    target = Require<Camera_Movement>().GetPosInMap(target, sizeTarget);
    const float distance = Distance(position(), target);
    const float sizeOffset = cameraView_->size - sizeTarget;
    for (float gain = 1; Distance(position(), target) >= kArrived; gain *= kGainPerFrame) {
        // At a speed of 1 the whole way would take one second, but the gain grows by 5% each frame
        // and shortens it.
        transform().SetPosition(MoveTowards(position(), target, distance * Time::realDelta() * gain * speed));
        // The size follows the distance left: halfway there, half of the size change remains.
        cameraView_->size = sizeTarget + Distance(position(), target) * sizeOffset / distance;
        co_await NextFrame();
    }
    activate_ = false;
}

Routine Camera_ViewStart::IEAction() {
    constexpr float kOpeningZoom = 0.85f;
    Camera& camera = *object().GetInChildren<Camera>();
    const float size = camera.size;
    complete_ = false;
    camera.size *= kOpeningZoom;
    Camera_Movement::SetActive(false);
    co_await Seconds(1);
    while (camera.size != size) {
        // The rate is a third of the current size per second, so growing from 0.85 to full size
        // takes about half a second whatever the size.
        camera.size = MoveTowards(camera.size, size, camera.size / 3 * Time::delta());
        co_await NextFrame();
    }
    Camera_Movement::SetActive(true);
    complete_ = true;
}

void Camera_Vibrate::Vibrate(float time) {
    if (Instance) Vibrate(time, Instance->intensityDefault);
}

void Camera_Vibrate::Vibrate(float time, float intensity) {
    if (Instance) Instance->Action(time, intensity);
}

// The rig's own position stays untouched, so panning and bounds do not notice the shake. The last
// line puts the camera back in its centre.
Routine Camera_Vibrate::IEAction(float time, float intensity) {
    co_await RealTween(time, [&](float) {
        cameraObj->transform().SetLocalPosition(
            {dice_.Range(-intensity, intensity), dice_.Range(-intensity, intensity)});
    });
    cameraObj->transform().SetLocalPosition({0, 0});
}

void BuildCameraRig(Object& rig) {
    // As much of the map as still fits across its 16 units on the widest screen, 3:4.
    constexpr float kViewSize = 10.6f;
    constexpr float kClosestZoom = 0.55f;
    Camera& camera = *rig.GetInChildren<Camera>();
    // The size is half the height, so at 3:4 the width is 2 * 10.6 * 0.75 = 15.9 units.
    camera.size = kViewSize;

    auto& movement = rig.Add<Camera_Movement>();
    // A finger that pulls a hero must leave it behind, not take the map along.
    movement.layerBlock = MaskOf(Layers::UI, Layers::Ally);
    auto& zoom = rig.Add<Camera_Zoom>();
    // Allies are left out here, so a pinch that lands on a hero still zooms.
    zoom.layerBlock = MaskOf(Layers::UI);
    zoom.zoomSize.min = kClosestZoom;
    rig.Add<Camera_View>();
    rig.Add<Camera_ViewStart>();
    rig.Add<Camera_Vibrate>().cameraObj = camera.object();
}

}  // namespace hk
