/*
 * Copies, scales and rolls the values of a hit, and delivers it through the target's
 * `IDamageable`.
 */
#include "game/combat/core/hit.h"

namespace hk {

bool RollChance(float percent) {
    // With whole rolls up to 99, 0 percent never succeeds and 100 always does.
    return percent > static_cast<float>(Random::Range(0, 100));
}

Damager Damager::Scaled(float factor) const {
    Damager hit = Clone();
    hit.damage *= factor;
    return hit;
}

void Damager::RollCrit(float percent) {
    constexpr float kCritFactor = 2;

    if (!RollChance(percent)) return;
    damage *= kCritFactor;
    actions.push_back(DamagerAction::crit);
}

void Hit(Object& target, const Damager& damager) {
    if (auto* damageable = target.Get<IDamageable>()) damageable->TakeDamage(damager);
}

}  // namespace hk
