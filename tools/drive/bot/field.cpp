/*
 * Turns world points into screen points and brings them within reach of a tap: when a tap fails,
 * the map is dragged once by a spot where nothing takes the press, and the tap is tried again.
 */
#include "drive/bot/field.h"

#include "engine/input/raycast.h"
#include "game/foundation/widgets/cameras.h"

namespace hk::drive {

Vec2 OnScreen(Vec2 world) {
    return CameraManager::GetCamera("main").WorldToScreen(world);
}

void BringIntoView(Player& player, Vec2 world) {
    // On a screen 1000 wide the clear band runs from 150 to 850, so a point seen at 950 gives (850
    // - 950) * 1.3, a drag of 130 to the left.
    const Rect clear{Screen::size() * Vec2{0.15f, 0.2f}, Screen::size() * Vec2{0.85f, 0.8f}};
    const Vec2 seen = OnScreen(world);
    const auto grip = BareGround();
    if (clear.Contains(seen) || !grip) return;
    // A little more than is needed, since the first part of a drag only starts it.
    player.Drag(*grip, *grip + (glm::clamp(seen, clear.min, clear.max) - seen) * 1.3f);
}

bool TapInField(Player& player, Object& target) {
    if (player.TryTap(target)) return true;
    BringIntoView(player, target.position());
    return player.TryTap(target);
}

std::optional<Vec2> BareGround() {
    for (const float y : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
        for (const float x : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
            const Vec2 point = Screen::size() * Vec2{x, y};
            if (Raycast(point).empty()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace hk::drive
