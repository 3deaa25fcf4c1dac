#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Lobs shells that burst among the enemies on the road; its last perk makes them stun.
class Cannon_Attack final : public Tower_Attack {
public:
    const Template* cannonSource = nullptr;

    void Attack() override;

    bool stunActivate() const { return HasIntrinsic(5); }
    float timeStun() const { return data->Stats<CannonData>().timeStunIntrinsic5; }
};

/// The cannon's rocket launcher, which reaches the whole field.
class Cannon_Attack_Rocket final : public TowerLauncher {
public:
    Cannon_Attack_Rocket() : TowerLauncher("pod") {}

    const Template* rocketSource = nullptr;
    Ref<Object> posAttack;

    float Range() const override { return kReach; }
    Vec2 PosCheck() const override { return {0, 0}; }
    const MovementTypes& TypeTargets() const override { return Require<Tower_Attack>().TypeTargets(); }

    bool activate() const override { return data->HasIntrinsic(1); }
    float timeReload() const override;
    float rangeRocket() const;
    Damager damagerRocket() const;
    void FireRocket();

private:
    static constexpr float kReach = 20;

    bool Aim() override;
    void Launch() override { FireRocket(); }
    const CannonData& perks() const { return data->Stats<CannonData>(); }

    Ref<Object> target_;
};

void BuildCannonTower(Object& root);

}  // namespace hk
