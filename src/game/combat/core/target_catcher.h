#pragma once

#include "engine/scene/object.h"

namespace hk {

namespace TargetSelected {

/// The enemy that the player tapped last, which every attacker prefers for as long as it is on the field.
inline Ref<Object> target;

}  // namespace TargetSelected

}  // namespace hk
