#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Builds the scene's `LoadingManager` and its curtain, the keep's gate: it opens on a new scene and is shut
/// and sealed on the old one. `root` fills the canvas.
void BuildCurtain(Object& root);

}  // namespace hk
