#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"

// The player's hold on the battle's camera. Both components sit on the rig, whose child is the camera.

namespace hk {

/// What panning and zooming share: the camera, and the reasons to ignore the fingers.
class CameraGesture : public Component {
public:
    /// A finger on a collider or a piece of interface of these layers is not meant for the camera.
    LayerMask layerBlock = 0;
    /// The gesture works only while all of these hold.
    std::vector<std::function<bool()>> conditions;

    Vec2 mousePosition() const { return GetMousePosition(cameraView()); }
    static Vec2 GetMousePosition(const Camera& camera);

protected:
    Camera& cameraView() const { return *object().GetInChildren<Camera>(); }
    bool ConditionsHold() const;
    bool IsBlocked() const;
};

/// Pans the view with one finger and lets it coast, slides it when something is dragged to the screen's edge,
/// and keeps it inside `bounds`.
class Camera_Movement final : public SceneInstance<Camera_Movement, CameraGesture> {
public:
    Rect bounds;
    /// When set and false, the view does not slide at the edges.
    std::function<bool()> canSlide;
    float speedMoveScreenToMouse = 5;
    /// Coasting slows by this share each frame.
    float friction = 0.1f;

    /// Whether the player can pan and zoom.
    static bool Active() { return Instance && Instance->enabled(); }
    static void SetActive(bool active);
    static void SetCenter() { Instance->transform().SetPosition({0, 0}); }

    bool canScrollMap() const { return ConditionsHold(); }
    /// The nearest place at which the view stays inside `bounds`.
    Vec2 GetPosInMap(Vec2 point) const { return GetPosInMap(point, cameraView().size); }
    Vec2 GetPosInMap(Vec2 point, float cameraSize) const;
    /// Whether the point is in the inner nine tenths of the view.
    bool PosInCamera(Vec2 point) const;
    /// Where the view has to go to show `box`.
    Vec2 GetPosCameraAnchorBounds(const Rect& box) const;

    void StopMove() { StopAllRoutines(); }
    void MoveScreenToMouse();
    void SetSmoothPosition(Vec2 target);
    void SetPositionAnchorBounds(const Rect& box) { SetSmoothPosition(GetPosCameraAnchorBounds(box)); }

private:
    void LateUpdate() override { ScrollMap(); }
    /// A drag that a script interrupts must not coast on once the script is over.
    void OnDisable() override { holdMap_ = putMap_ = false; }
    void ScrollMap();
    void DragMap();
    void SlideAtEdge();
    void MoveTo(Vec2 point) const { transform().SetPosition(GetPosInMap(point)); }
    Vec2 halfView() const { return cameraView().view().size() / 2.0f; }
    Routine MoveAdd(Vec2 direction);
    Routine SetSmoothPositionControl(Vec2 target);

    /// The point of the map that stays under the finger.
    Vec2 pushPosition_;
    /// The last frame's move, which coasting carries on.
    Vec2 direction_;
    int touchCount_ = 0;
    /// Pressed, but not yet moved far enough to be a drag.
    bool putMap_ = false;
    bool holdMap_ = false;
};

struct ZoomSize {
    float max = 0;
    /// Given as a fraction of `max`, and a size from the wake on.
    float min = 0;
};

/// Pinches the view in from its starting size, and back out to that.
class Camera_Zoom final : public SceneInstance<Camera_Zoom, CameraGesture> {
public:
    float zoomScale = 1;
    ZoomSize zoomSize;

    bool Active() const { return enabled(); }
    void SetActive(bool active) { SetEnabled(active); }
    bool canZoomMap() const { return ConditionsHold(); }

private:
    void Awake() override;
    void LateUpdate() override { ZoomCamera(); }
    void ZoomCamera();

    float startSize_ = 0;
    /// The fingers' spread that stands for `startSize_`.
    float dPush_ = 0;
    int touchCount_ = -1;
};

}  // namespace hk
