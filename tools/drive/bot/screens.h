#pragma once

#include "drive/player.h"

namespace hk::drive {

/// Taps what gets rid of the popup or board on top, declining whatever it offers. False if nothing is open,
/// or nothing on it can be tapped yet.
bool DismissScreen(Player& player);

}  // namespace hk::drive
