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
class EnchantedBall final : public HomingShot {
public:
    struct AttackSpeedupData {
        bool on = false;
        float intensity = 1;
    };

    float timeEnchanted = 0;
    AttackSpeedupData attackSpeedupData;

private:
    void OnEnable() override { ShowFlight(true); }
    void Arrive(Object& target) override;
    /// Stays a while unseen, so that its trail of hearts can fade.
    void Finish() override;
    void ShowFlight(bool shown) const;
};

/// "WizardBall" and "EnchantedBall".
void RegisterWizardShotTemplates();

}  // namespace hk
