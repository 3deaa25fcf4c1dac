#pragma once

#include "drive/player.h"

namespace hk::drive {

/// Where a point of the battlefield is on the screen.
Vec2 OnScreen(Vec2 world);

/// Pans the map until the point is clear of the screen's edges and the HUD, as far as the map allows.
void BringIntoView(Player& player, Vec2 world);

/// Taps something that stands in the field, panning to it if need be. False if no tap can reach it.
bool TapInField(Player& player, Object& target);

/// A screen point where a press would land on nothing but the ground.
std::optional<Vec2> BareGround();

}  // namespace hk::drive
