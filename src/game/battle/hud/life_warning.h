#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Adds the red flash at the screen's edges that a lost life switches on. It hides itself.
Object& AddLifeWarning(Object& parent);

}  // namespace hk
