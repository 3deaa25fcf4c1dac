#pragma once

#include <vector>

#include "game/combat/enemies/enemy_action.h"
#include "game/combat/enemies/enemy_motor.h"

// The actions with which an enemy helps its own side through.

namespace hk {

class TowerPoint;

/// Smashes the towers nearby out of action for a while.
class Boros_DeactivateTower final : public EnemyAction {
public:
    /// The layers of the tower points.
    LayerMask layerTarget = 0;
    float range = 2;
    float timeAction = 5;

    /// Starts the smash if there is a tower to hit.
    bool Attack();
    std::vector<TowerPoint*> FindTargets() const;

private:
    Routine IEAction() override;
    void OnEvent() override;
};

using Butcher_DeactivateTower = Boros_DeactivateTower;

/// Shouts, which speeds up the others in `area`.
class Loudest_LoudAction final : public EnemyAction {
public:
    LayerMask layerTarget = 0;
    Ref<Collider> area;
    float timeSpeedup = 2;

    /// Starts the shout if anyone would hear it.
    bool Attack();
    std::vector<Collider*> FindTargets() const;

private:
    Routine IEAction() override;
    void OnEvent() override;
};

/// Heals everyone that its search finds, which never includes itself, by a share of their hit points.
class HealAction : public EnemyAction {
public:
    static constexpr float kRange = 5;

    Ref<Base_FindTarget> search;

    void Heal() const;

private:
    void OnEvent() final { Heal(); }
    virtual float ratioHpHeal() const = 0;
};

class Dracule_HealAction final : public HealAction {
    float ratioHpHeal() const override { return 0.2f; }
    Routine IEAction() override;
    void Attack() const;
};

/// Heals in a run of pulses, and skips those for which it is not free.
class Patris_HealAction final : public HealAction {
    float ratioHpHeal() const override { return 0.1f; }
    Routine IEAction() override;
    Routine IEHeal();
};

using Boros_Motor = Action_Motor<Boros_DeactivateTower>;
using Butcher_Motor = Action_Motor<Butcher_DeactivateTower>;
using Loudest_Motor = Action_Motor<Loudest_LoudAction>;
using Dracule_Motor = Action_Motor<Dracule_HealAction>;
using Patris_Motor = Action_Motor<Patris_HealAction>;

}  // namespace hk
