#pragma once

#include "engine/ui/toggle.h"
#include "game/foundation/kit/kit.h"

namespace hk::kit {

/// A switch with words after it, all of which takes the tap.
Widget<Toggle> Switch(Object& parent, std::string name, const Words& words);

}  // namespace hk::kit
