#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"

// Effects that are a rig with the one clip "play".

namespace hk {

/// Makes `effect` play once each time it is shown, and then switch itself off. It also does so when its
/// parent is hidden, so that it never comes back with the parent's next life.
Skeleton& AddClipEffect(Object& effect, std::string_view rig, int order);
/// Makes `effect` play for as long as it is shown.
Skeleton& AddClipLoop(Object& effect, std::string_view rig, int order);

}  // namespace hk
