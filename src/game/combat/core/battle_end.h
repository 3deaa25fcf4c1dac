#pragma once

namespace hk {

/// True from the moment that the battle is won or lost, when everyone stops walking and attacking.
bool BattleHasEnded();

}  // namespace hk
