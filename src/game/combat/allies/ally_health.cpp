/*
 * Restarts an ally's healing timer at every hit, then gives back a fixed share of its maximum hit
 * points per tick.
 */
#include "game/combat/allies/ally_health.h"

#include "game/combat/core/unit_data.h"

namespace hk {
namespace {

constexpr float kHealShare = 0.02f;
constexpr float kHealDelay = 5;
constexpr float kHealInterval = 1;

}  // namespace

float Ally_AutoHeal::heal() const {
    // An ally with a maximum of 500 gets 10 a tick.
    return Require<Base_Data>().currentData().maxHp * kHealShare;
}

void Ally_AutoHeal::Action() {
    if (!canHeal) return;
    // Without this, every hit would add one more repeating heal.
    CancelInvoke();
    InvokeRepeating("Heal", kHealDelay, kHealInterval, [this] { Heal(); });
}

void Ally_AutoHeal::Heal() const {
    auto& data = Require<Base_Data>();
    if (data.isLife()) data.SetHpCurrent(data.hpCurrent() + heal());
}

void Ally_TakeDamage::TakeDamage(const Damager& damager) {
    Base_TakeDamager::TakeDamage(damager);
    Require<Ally_AutoHeal>().Action();
}

}  // namespace hk
