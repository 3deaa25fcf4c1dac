#pragma once

#include <string>
#include <string_view>

#include "engine/render/camera.h"

namespace hk {

/// Makes the `Camera` of its object known by an id: "main" for the world's, "ui" for the interface's.
class CameraManager final : public Component {
public:
    explicit CameraManager(std::string cameraId) : id(std::move(cameraId)) {}

    const std::string id;

    /// Throws for an id that no camera has.
    static Camera& GetCamera(std::string_view id);

private:
    void Awake() override;
};

namespace PositionChanger {

/// The point that camera `camTo` shows where camera `camFrom` shows `position`.
Vec2 Change(Vec2 position, std::string_view camFrom, std::string_view camTo);

}  // namespace PositionChanger

/// Scales its camera's size once, as it wakes, so that it shows the width it would on a screen of the
/// design's shape.
class CameraFit final : public Component {
public:
    Vec2 resolution = Screen::kDesignSize;

private:
    void Awake() override;
};

}  // namespace hk
