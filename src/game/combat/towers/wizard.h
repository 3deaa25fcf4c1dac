#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Sends a magic ball at each of its first few targets, and now and then enchants its main one.
class Wizard_Attack final : public Tower_Attack {
public:
    const Template* cannonSource = nullptr;
    const Template* enchantedBallSource = nullptr;

    void Attack() override;

    int countWizardBall() const;
    /// Rolls anew at every call.
    bool enchantedActivate() const;
    float timeEnchanted() const;
    bool attackSpeedupActivate() const { return HasIntrinsic(3); }
    float attackSpeedupIntensity() const { return perks().ratioAttackSpeedIntrinsic3; }

private:
    const WizardData& perks() const { return data->Stats<WizardData>(); }
};

void BuildWizardTower(Object& root);

}  // namespace hk
