#pragma once

#include "game/combat/projectiles/shot.h"

namespace hk {

/// Flies a random curve to its target and hurts it.
class WizardBall final : public Component {
public:
    Damager damager;

    void Fire(Object& target);

private:
    void Awake() override;
};

/// Turns its target against its own side for a while, and does no damage.
class EnchantedBall final : public LingeringShot {
public:
    float timeEnchanted = 0;
    AttackSpeedupData attackSpeedupData;

private:
    void Arrive(Object& target) override { Enchant(target, timeEnchanted, attackSpeedupData); }
};

/// "WizardBall" and "EnchantedBall".
void RegisterWizardShotTemplates();

}  // namespace hk
