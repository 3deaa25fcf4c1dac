/*
 * Derives the speed that a unit may move at from its record, its statuses and the state of the
 * battle.
 */
#include "game/combat/core/motor.h"

#include "game/combat/core/battle_end.h"

namespace hk {

void Base_Motor::Awake() {
    data = &Require<Base_Data>();
    affect = &Require<Base_Affect>();
}

float Base_Motor::speed() const {
    constexpr float kSpedUp = 2;

    if (!data->isLife() || affect->IsFreeze() || affect->IsStun() || BattleHasEnded()) return 0;
    // The factors multiply: 1.5 sped up and slowed by 0.5 gives 1.5 * 2 * 0.5 = 1.5.
    return data->currentData().speedMovement * (affect->IsSpeedup() ? kSpedUp : 1) * affect->slowIntensity();
}

}  // namespace hk
