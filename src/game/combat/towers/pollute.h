#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Throws poison flasks, one after another, at its target and the next in line. Its perks make them leave
/// clouds, and add more flasks.
class Pollute_Attack final : public Tower_Attack {
public:
    const Template* ballSource = nullptr;

    void Attack() override { Attack(*target()); }
    void Attack(Object& first) { StartRoutine(IEThrow(first)); }

    int maxAttack() const { return HasIntrinsic(5) ? perks().countAttackIntrinsic5 : perks().countAttack; }
    float ratioDamageWithMaxHp() const { return perks().ratioDamageWithMaxHp; }
    float timePollute() const { return perks().timePollute; }
    bool canSlow() const { return HasIntrinsic(1); }
    float rangeSlow() const;
    float timeSlow() const;
    float ratioDamageWithMaxHpIntrinsic() const { return HasIntrinsic(4) ? ratioDamageWithMaxHp() : 0; }

private:
    Routine IEThrow(Ref<Object> first);
    void Throw(Object& victim);
    const PolluteData& perks() const { return data->Stats<PolluteData>(); }
};

void BuildPolluteTower(Object& root);

}  // namespace hk
