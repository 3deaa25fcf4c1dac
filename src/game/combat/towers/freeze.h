#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Drops a burst of frost on its target. Its perks add a chance of a snowball, and widen the burst.
class Freeze_Attack final : public Tower_Attack {
public:
    const Template* ballSource = nullptr;
    const Template* snowBallSource = nullptr;

    void Attack() override;

    /// Rolls anew at every call.
    bool snowBallActivate() const {
        return RollPerk(perks().percentageIntrinsic1, perks().percentageIntrinsic2);
    }
    float timeSnowBall() const { return HasIntrinsic(3) ? perks().timeIntrinsic3 : perks().timeIntrinsic1; }
    float timeFreezeSnowBall() const;
    Damager damagerSnowBall();
    float timeFreeze() const { return perks().timeFreeze; }
    float rangeFreeze() const;

private:
    void RollSnowBall(const Object& victim);
    const FreezeData& perks() const { return data->Stats<FreezeData>(); }
};

void BuildFreezeTower(Object& root);

}  // namespace hk
