/*
 * Turns hits and healing into writes of the unit's hit points, and raises the knock-down signals
 * when a hit leaves none.
 */
#include "game/combat/core/take_damager.h"

#include "game/combat/core/affect.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/pooling.h"

namespace hk {

void Base_TakeDamager::Awake() {
    data = &Require<Base_Data>();
    affect = Get<Base_Affect>();
    animate_ = object().GetInChildren<BaseAnimate>();
}

void Base_TakeDamager::TakeDamage(const Damager& damager) {
    // Also keeps a later hit from knocking down a unit that has already fallen.
    if (!data->isLife() || (affect && affect->IsShield())) return;

    data->SetHpCurrent(data->hpCurrent() - damager.damage);
    if (animate_) animate_->Flash();
    // Comes before the check for death, so the killing hit reports too.
    Call(damager.onDamaged, object());
    DamagerActionResolve(damager.actions);
    if (data->isLife()) return;

    // The knock-down may recycle the shot that holds `damager`.
    Component* taker = damager.taker;
    KnockDown();
    onKnockedDownByTarget(taker);
}

void Base_TakeDamager::Heal(float damageHeal) {
    if (!data->isLife()) return;
    // Healing beyond the maximum is lost: 90 + 25 of 100 gives 100.
    data->SetHpCurrent(data->hpCurrent() + damageHeal);
    PoolingManager::GetObjectPooled(healSource, object());
}

void Base_TakeDamager::KnockDown() {
    // Needed when a unit is ended without a hit. After a killing hit the value is 0 already, and
    // this raises `onHpChanged` once more.
    data->SetHpCurrent(0);
    onKnockedDown();
}

void Base_TakeDamager::DamagerActionResolve(const std::vector<DamagerAction>& actions) const {
    for (const DamagerAction action : actions) {
        if (action == DamagerAction::crit) PoolingManager::GetObjectPooled("Crit", position());
    }
}

}  // namespace hk
