#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace hk {

/// Registers what enemies shoot, throw and leave behind.
void RegisterEnemyEffects();

/// A hidden child that ripples out to `radius` once each time it is shown.
Object& AddRing(Object& parent, float radius, Color color);
/// The same as sound waves.
Object& AddShout(Object& parent, float radius, Color color);

}  // namespace hk
