#pragma once

#include <string>

#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_motor.h"

namespace hk {

/// The bandit's guard stance: it stands behind its shield for a while, and then cannot for much longer.
class Bandits_Defensive final : public Component, public IObjectInit {
public:
    static constexpr float timeAction = 5;
    /// From the start of one stance until the next may start.
    static constexpr float timeReload = 20;

    std::string stateStartAction = "guard_start";
    std::string stateAction = "guard";

    /// True once the shield is up.
    bool action() const { return animate_->IsAnimation(stateAction, Track::kAction); }
    /// Starts a stance if one may start, and says whether it did.
    bool Defensive();
    void OnObjectInited() override { StartRoutine(IEReload()); }

private:
    void Awake() override;
    Routine IEReload();
    Routine IEAction();

    BaseAnimate* animate_ = nullptr;
    bool canAction_ = false;
    RoutineHandle stance_;
};

/// Every hit asks for the stance, in which the bandit takes a fifth of the damage.
class Bandits_TakeDamage final : public Enemy_TakeDamage {
public:
    void TakeDamage(const Damager& damager) override;
};

class Bandits_Attack final : public Enemy_Attack_Melee {
public:
    bool canAttack() const override {
        return Enemy_Attack::canAttack() && !Require<Bandits_Defensive>().action();
    }
};

using Bandits_Motor = Action_Motor<Bandits_Defensive>;

}  // namespace hk
