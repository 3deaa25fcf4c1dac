#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Spits a fire ball at each of its first few targets. Its perks add a chance of a lava pool, and more balls.
class Fire_Attack final : public Tower_Attack {
public:
    const Template* cannonSource = nullptr;
    const Template* lavaSource = nullptr;

    void Attack() override;

    float damageBurn() const { return perks().damageBurn; }
    float timeBurn() const { return perks().timeBurn; }
    int countFireBall() const;
    /// Rolls anew at every call.
    bool lavaActivate() const { return RollPerk(perks().percentageIntrinsic1, perks().percentageIntrinsic2); }
    float timeLava() const { return HasIntrinsic(4) ? perks().timeIntrinsic4 : perks().timeIntrinsic1; }
    Damager damagerLava();
    static float rangeLava() { return 1; }

private:
    const FireData& perks() const { return data->Stats<FireData>(); }
};

void BuildFireTower(Object& root);

}  // namespace hk
