#pragma once

#include "drive/player.h"

namespace hk::drive {

/// What a guide is showing.
enum class Cue { none, talk, tap, drag };
Cue CurrentCue();

/// Does what a guide shows, knowing nothing but its bubble and its hand: taps a talk away, or makes the
/// hand's gesture once. False if no guide shows anything.
bool FollowGuide(Player& player);

}  // namespace hk::drive
