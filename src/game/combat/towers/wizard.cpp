/*
 * Fires one volley per Attack: a damaging ball at each of the first targets, then, if a roll
 * succeeds, one enchanting ball at the main target. Perks raise the number of balls and change the
 * odds and length of the enchantment.
 */
#include "game/combat/towers/wizard.h"

#include "game/combat/projectiles/wizard_shots.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/pooling.h"

namespace hk {

int Wizard_Attack::countWizardBall() const {
    return perks().countWizardBall + (HasIntrinsic(5) ? perks().countWizardBallExtentIntrinsic5 : 0);
}

bool Wizard_Attack::enchantedActivate() const {
    if (!HasIntrinsic(1)) return RollChance(perks().percentageEnchanted);
    return RollPerk(perks().percentageIntrinsic1, perks().percentageIntrinsic2);
}

float Wizard_Attack::timeEnchanted() const {
    // Perk 4 is asked first because its time replaces that of perk 1 when the tower has both.
    if (HasIntrinsic(4)) return perks().timeIntrinsic4;
    return HasIntrinsic(1) ? perks().timeIntrinsic1 : perks().timeEnchanted;
}

void Wizard_Attack::Attack() {
    for (Object* victim : FirstTargets(countWizardBall())) {
        auto& ball = PoolingManager::Take<WizardBall>(cannonSource, posAttack->position());
        ball.damager = damager();
        ball.Fire(*victim);
    }
    // Rolled once per volley, not once per ball, since each call is a new roll.
    if (!enchantedActivate()) return;

    auto& charm = PoolingManager::Take<EnchantedBall>(enchantedBallSource, posAttack->position());
    charm.timeEnchanted = timeEnchanted();
    charm.attackSpeedupData = {attackSpeedupActivate(), attackSpeedupIntensity()};
    charm.Fire(*target());
}

void BuildWizardTower(Object& root) {
    auto& attack = BuildAimingTower<Wizard_Attack>(root, TowerID::wizard, kAnyMovement);
    attack.cannonSource = &Templates::Get("WizardBall");
    attack.enchantedBallSource = &Templates::Get("EnchantedBall");
}

}  // namespace hk
