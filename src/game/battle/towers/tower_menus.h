#pragma once

#include "engine/scene/object.h"

namespace hk {

class TowerHandle;

/// Adds the two tower menus, closed, to a full-screen part of the battle's interface.
///
/// Their buttons are named "Build_<tower id>", "Upgrade", "Sell", "TowerInfo", "Priority" and "Rally".
TowerHandle& AddTowerMenus(Object& parent);

}  // namespace hk
