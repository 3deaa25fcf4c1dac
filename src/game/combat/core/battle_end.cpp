#include "game/combat/core/battle_end.h"

namespace hk {

bool BattleHasEnded() {
    return false;
}

}  // namespace hk
