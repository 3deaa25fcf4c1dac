#pragma once

#include <string>

#include "game/combat/core/attack.h"
#include "game/combat/towers/tower_level.h"

namespace hk {

class BaseAnimate;
class Tower_Activation;
class Tower_Activity;
class Tower_HellFire;

/// What the talents picked in this battle add to a tower's shots.
class TowerTalents {
public:
    /// Reads the talents now, and again whenever one is picked. `owner` is the component that this is part
    /// of.
    void Follow(Component& owner);
    void LoadTalentValues();
    /// Rolls for a critical hit, then adds the damage bonus.
    void Apply(Damager& hit) const;

private:
    float rateCritTalent_ = 0;
    float percentageIncreaseDamageTalent_ = 0;
};

/// The attack of the towers that aim: the body turns to the target, and the event of the attack clip
/// releases the shot. A kind only says what that shot is.
class Tower_Attack : public Base_Attack {
public:
    std::string stateAttack = "attack";
    /// The part that turns; it faces down at rest.
    Ref<Object> body;
    /// Where shots leave from.
    Ref<Object> posAttack;

    float timeAttack() const final;
    Damager damager() final;
    bool canAttack() const final;

    /// Starts the attack clip.
    void CallAttack() const;
    /// Releases the shot at the current target.
    virtual void Attack() = 0;

protected:
    bool HasIntrinsic(int intrinsic) const { return data->HasIntrinsic(intrinsic); }
    /// Rolls for a perk that comes with intrinsic 1 and grows likelier with intrinsic 2.
    bool RollPerk(float percentageIntrinsic1, float percentageIntrinsic2) const;
    /// A share of a shot's damage, for what comes on top of it. It is never marked as critical.
    Damager SideDamager(float ratio) { return {ratio * damager().damage, this}; }
    /// At most `count` of the opponents in range, best first.
    std::vector<Object*> FirstTargets(int count) const;

    Tower_Data* data = nullptr;

private:
    void Awake() final;
    void Update() final;
    Routine DiscoveredTarget(Ref<Object> found) final;

    bool CanShoot(Object& candidate) const { return AcceptTarget(candidate) && TargetInRange(candidate); }
    void TurnToTarget();

    BaseAnimate* animate_ = nullptr;
    Tower_Activity* activity_ = nullptr;
    Tower_Activation* activation_ = nullptr;
    Tower_HellFire* hellFire_ = nullptr;
    TowerTalents talents_;
    bool lookAtTarget_ = false;
    float timeReloadTarget_ = 0;
};

/// A second weapon that a perk gives a tower. It fires on a timer of its own, whatever state the tower is in.
class TowerLauncher : public Base_FindTarget, public IObjectInit {
public:
    std::string stateAction = "launch";

    /// Whether the tower's rank has unlocked it.
    virtual bool activate() const = 0;
    virtual float timeReload() const = 0;
    /// Starts the launch clip.
    void Attack() const;

    void OnObjectInited() final;

protected:
    /// `slot` is the part of the tower's rig that only shows while the launcher is unlocked.
    explicit TowerLauncher(std::string_view slot) : slot_(slot) {}

    /// Chooses what the next launch goes for; false if there is nothing.
    virtual bool Aim() = 0;
    /// The launch clip has reached its event.
    virtual void Launch() = 0;

    Tower_Data* data = nullptr;

private:
    void Awake() final;
    Routine IELaunch();

    std::string_view slot_;
    BaseAnimate* animate_ = nullptr;
};

}  // namespace hk
