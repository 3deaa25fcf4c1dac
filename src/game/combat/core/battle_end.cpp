/*
 * Relays the battle controller's verdict without exposing its header to callers.
 */
#include "game/combat/core/battle_end.h"

#include "game/battle/state/battle_controller.h"

namespace hk {

bool BattleHasEnded() {
    return GamePlay_Controller::HasEnded();
}

}  // namespace hk
