#pragma once

#include "engine/scene/object.h"

namespace hk {

class EffectManager;

/// Adds the player's balances along the top of a full-screen part of the interface, and makes them what
/// rewards fly to. They show once the battle has ended and its result is up.
void AddPurse(Object& parent, EffectManager& effects);

}  // namespace hk
