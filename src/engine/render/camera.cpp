/*
 * Holds the screen size and the list of enabled cameras, which are kept in enabling order and
 * sorted by depth only in the copy handed out.
 */
#include "engine/render/camera.h"

namespace hk {
namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;

Vec2 screenSize = Screen::kDesignSize / 2.0f;
std::vector<Camera*> cameras;

}  // namespace

Vec2 Screen::size() {
    return screenSize;
}
void Screen::SetSize(Vec2 pixels) {
    screenSize = glm::max(pixels, Vec2{1, 1});
}
Rect Screen::Letterbox(Vec2 window) {
    // Width is capped at 3/4 of the height, and height at 21/9 of the width: a 1000 by 1000 window
    // gives 750 by 1000 with its corner at (125, 0).
    const Vec2 size =
        glm::round(glm::min(window, Vec2{window.y * kWidestAspect, window.x / kNarrowestAspect}));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

Affine Screen::FromWindow(const Rect& box) {
    return Affine::From({-box.min.x, box.max.y}, 0, {1, -1});
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> sorted = cameras;
    std::ranges::stable_sort(sorted, {}, &Camera::depth);
    return sorted;
}

Camera* Camera::Seeing(const Object& object) {
    Camera* lowest = nullptr;
    for (Camera* camera : cameras) {
        // The strict comparison leaves equal depths to the camera enabled first.
        if (object.IsIn(camera->layers) && (!lowest || camera->depth < lowest->depth)) lowest = camera;
    }
    return lowest;
}

Affine Camera::worldToScreen() const {
    // Half the visible height is size: at 5, a screen 1000 pixels high has 100 pixels per unit.
    const float pixelsPerUnit = Screen::size().y / (2 * size);
    return Affine::From(Screen::size() / 2.0f - position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

void Camera::OnEnable() {
    cameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(cameras, this);
}

}  // namespace hk
