#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Throws a trap onto the road nearby on a fixed rhythm, enemies or not. Hell fire does nothing for it.
class Trap_Attack final : public Component, public IObjectInit {
public:
    const Template* trapSource = nullptr;
    Ref<Object> posAttack;
    std::string stateAttack = "attack";
    LayerMask layerTarget = 0;

    Damager damager();
    float timeAttack() const { return perks().timeAttack; }
    float range() const { return perks().range; }
    bool canAttack() const;
    float timeLife() const;
    bool stunActivate() const { return HasIntrinsic(1); }
    float timeStun() const {
        return HasIntrinsic(3) ? perks().timeStunIntrinsic3 : perks().timeStunIntrinsic1;
    }

    /// Picks the landing point and starts the throwing clip; skips the throw if no road is in reach.
    void Attack();
    std::optional<Vec2> FindPoint() const;
    void ThrowTrap();

    void OnObjectInited() override;

private:
    void Awake() override;
    Routine IEThrow();
    bool HasIntrinsic(int intrinsic) const { return data_->HasIntrinsic(intrinsic); }
    const TrapData& perks() const { return data_->Stats<TrapData>(); }

    Tower_Data* data_ = nullptr;
    BaseAnimate* animate_ = nullptr;
    TowerTalents talents_;
    std::vector<Vec2> points_;
    Vec2 pointThrow_{0, 0};
};

/// The trap tower's last perk: a dart at every opponent in range.
class Trap_Attack_FireDarts final : public TowerLauncher {
public:
    Trap_Attack_FireDarts() : TowerLauncher("pods") {}

    const Template* dartsSource = nullptr;

    float Range() const override { return data->Stats().range; }

    bool activate() const override { return data->HasIntrinsic(5); }
    float timeReload() const override { return data->Stats<TrapData>().timeIntrinsic5; }
    Damager damager() const;
    void FireDarts() const;

private:
    bool Aim() override;
    void Launch() override { FireDarts(); }

    std::vector<Ref<Object>> targets_;
};

void BuildTrapTower(Object& root);

}  // namespace hk
