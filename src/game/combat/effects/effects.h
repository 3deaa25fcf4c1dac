#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace hk {

/// Makes a template of every effect in `assets/effects/`, under the effect's name ("Explosion"). One that is
/// all bursts switches itself off when its last particle has gone; one that streams runs until its owner
/// switches it off.
void RegisterEffectTemplates();

/// Gives `parent` a child that shows the effect whenever it is switched on, such as a shot's trail.
Object& AddEffect(Object& parent, std::string_view name);

/// Takes a pooled effect off the object that it was shown on, and forgets it. Harmless for none.
void ReleaseEffect(Ref<Object>& effect);

}  // namespace hk
