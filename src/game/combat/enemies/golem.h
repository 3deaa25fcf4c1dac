#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/find_target.h"
#include "game/combat/core/hit.h"

namespace hk {

/// A boss that belongs to a map. It hides until the banner of wave `waveAction` has passed, rises, and from
/// then on uses one of its skills every few seconds. It never walks and is not counted among the enemies.
class Golem final : public Component {
public:
    std::string stateIdle = "idle";
    std::string stateAppear = "appear";
    int waveAction = 1;

    /// Uses one of the skills that have a target; false if it is dead or none has.
    bool Attack() const;

private:
    void Awake() override;
    void OnWaveChanged();
    Routine IEAction();

    BaseAnimate* animate_ = nullptr;
};

class IGolemSkill {
public:
    virtual ~IGolemSkill() = default;
    /// Looks for targets, and keeps them for the `Action` that may follow.
    virtual bool CanAction() = 0;
    virtual void Action() = 0;
};

/// A skill that plays `stateAction` and strikes the targets it had found at the clip's event.
class GolemSkill : public Base_FindTarget, public IGolemSkill {
public:
    std::string stateAction;
    Ref<Object> posAttack;
    float range;
    float damage;

    float Range() const final { return range; }
    bool CanAction() final;
    void Action() final;

protected:
    GolemSkill(float defaultRange, float defaultDamage) : range(defaultRange), damage(defaultDamage) {}
    Damager damager() { return {damage, this}; }

    std::vector<Ref<Object>> targets;

private:
    void Awake() final;
    virtual void OnEvent() = 0;
};

/// Throws ghost balls at up to `maxAttack` different towers and defenders, anywhere on the field.
class Golem_Ghost final : public GolemSkill {
public:
    Golem_Ghost() : GolemSkill(20, 2000) {}

    const Template* ballSource = nullptr;
    float timeDeactive = 5;
    int maxAttack = 3;

    Vec2 PosCheck() const override { return {0, 0}; }
    bool AcceptTargetCondition(Object& target) const override;

private:
    void OnEvent() override;
};

/// Hurts and stuns everything around its fists.
class Golem_Smash final : public GolemSkill {
public:
    Golem_Smash() : GolemSkill(4.5f, 500) {}

    /// Shown at each smash; it hides itself.
    Ref<Object> rangeObj;
    float timeStun = 5;

    Vec2 PosCheck() const override { return posAttack->position(); }

private:
    void OnEvent() override;
};

/// Flies to where its target stood, and there hurts units and silences towers.
class GhostBallGolem final : public Base_FindTarget {
public:
    Ref<Object> ballObj;
    const Template* explosiveSource = nullptr;
    Damager damager;
    float timeDeactive = 0;

    float Range() const override { return 0.7f; }
    void Fire(const Object& target);

private:
    void Explode();
};

/// A hit zone, on a child of the golem: it is targeted, and passes hits on.
class GolemElement final : public Component, public IDamageable, public IData {
public:
    void TakeDamage(const Damager& damager) override;
    bool isLife() const override { return data_->isLife(); }
    MovementType movementType() const override { return data_->movementType(); }
    float hpCurrent() const override { return data_->hpCurrent(); }
    bool targetSave() const override { return true; }

private:
    void Awake() override;

    IDamageable* takeDamager_ = nullptr;
    IData* data_ = nullptr;
};

/// The golem's collapse, which stops every enemy on the field while it lasts. The heap stays.
class Golem_Destroyed final : public Component {
public:
    static constexpr float kCollapse = 6;

    std::string stateDie = "die";
    const Template* explosiveSource = nullptr;
    Ref<Object> posExplosive;
    LayerMask layerEnemy = 0;

    void PauseEnemy(bool value) const;

private:
    void Awake() override;
    Routine IEDie();
};

/// Puts a sleeping golem on a map.
Object& AddGolem(Object& map, Vec2 position, int waveAction);

}  // namespace hk
