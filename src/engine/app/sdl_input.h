#pragma once

#include "engine/app/sdl.h"
#include "engine/core/math.h"

namespace hk {

/// Queues the input that `event` stands for, if any. `toScreen` takes fractions of the window, counted
/// from its top left, to screen pixels.
void PushInput(const SDL_Event& event, Vec2 windowSize, const Affine& toScreen);

}  // namespace hk
