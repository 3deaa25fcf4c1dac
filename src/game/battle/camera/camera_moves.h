#pragma once

#include "engine/render/camera.h"

// The moves that the game makes with the battle's camera.

namespace hk {

/// Flies the view to a point in real time, faster and faster; the player cannot pan meanwhile.
/// Wait for a flight with `co_await Until([&] { return !flight.running(); })`.
class Camera_View final : public SceneInstance<Camera_View> {
public:
    /// `zoomSize` is a fraction of the starting size. A new flight replaces the one under way.
    static RoutineHandle ViewIn(Vec2 position, float speed, float zoomSize);
    /// Back at the starting size.
    static RoutineHandle ViewOut(Vec2 position, float speed) { return ViewIn(position, speed, 1); }

private:
    void Awake() override;
    void Start() override;
    Routine IEViewTo(Vec2 target, float sizeTarget, float speed);

    Ref<Camera> cameraView_;
    float rootSize_ = 0;
    bool activate_ = false;
};

/// Opens the battle by drawing back from the map.
class Camera_ViewStart final : public SceneInstance<Camera_ViewStart> {
public:
    /// False while the move runs.
    bool complete() const { return complete_; }

private:
    void Start() override { StartRoutine(IEAction()); }
    Routine IEAction();

    bool complete_ = true;
};

/// Shakes the camera on its rig, in real time.
class Camera_Vibrate final : public SceneInstance<Camera_Vibrate> {
public:
    Ref<Object> cameraObj;
    float intensityDefault = 0.06f;

    /// These two do nothing outside a battle.
    static void Vibrate(float time);
    static void Vibrate(float time, float intensity);
    void Action(float time, float intensity) { StartRoutine(IEAction(time, intensity)); }

private:
    Routine IEAction(float time, float intensity);

    RandomStream dice_;
};

/// Makes `rig`, whose child is the "main" camera, the battle's camera rig. The map gives it its bounds.
void BuildCameraRig(Object& rig);

}  // namespace hk
