#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Shoots one homing arrow at a time. Its perks add a chance of an arrow rain, and set the arrows on fire.
class Archer_Attack final : public Tower_Attack {
public:
    const Template* arrowSource = nullptr;
    const Template* arrowRainSource = nullptr;
    const Template* arrowFireSource = nullptr;

    void Attack() override;

    /// Rolls anew at every call.
    bool arrowRainActivate() const {
        return RollPerk(perks().percentageIntrinsic1, perks().percentageIntrinsic2);
    }
    float rangeArrowRain() const {
        return HasIntrinsic(3) ? perks().rangeIntrinsic3 : perks().rangeIntrinsic1;
    }
    Damager damagerArrowRain();
    bool arrowFireActivate() const { return HasIntrinsic(5); }
    Damager damagerArrowFire() { return damager().Scaled(perks().ratioDamageIntrinsic5); }

private:
    const ArcherData& perks() const { return data->Stats<ArcherData>(); }
};

void BuildArcherTower(Object& root);

}  // namespace hk
