/*
 * Cameras enter a shared map as they wake, and both lookups and position changes go through it.
 */
#include "game/foundation/widgets/cameras.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

namespace hk {
namespace {

/// An id is free again once its camera has gone.
std::map<std::string, Ref<Camera>, std::less<>> cameras;

}  // namespace

Camera& CameraManager::GetCamera(std::string_view id) {
    const auto found = cameras.find(id);
    if (found == cameras.end() || !found->second)
        throw std::out_of_range(fmt::format("there is no camera \"{}\"", id));
    return *found->second;
}

void CameraManager::Awake() {
    // A new id gets an empty entry here, and a vanished camera leaves one that tests false, so
    // both can be filled.
    Ref<Camera>& camera = cameras[id];
    if (camera)
        throw std::logic_error(fmt::format("{}: there is another camera \"{}\"", object().Path(), id));
    camera = Require<Camera>();
}

Vec2 PositionChanger::Change(Vec2 position, std::string_view camFrom, std::string_view camTo) {
    return CameraManager::GetCamera(camTo).ScreenToWorld(
        CameraManager::GetCamera(camFrom).WorldToScreen(position));
}

void CameraFit::Awake() {
    // With a resolution of 1920 by 1080, a 1440 by 1080 screen divides by 0.75, so size 6 becomes
    // 8.
    Require<Camera>().size /= (resolution.y * Screen::size().x) / (resolution.x * Screen::size().y);
}

}  // namespace hk
