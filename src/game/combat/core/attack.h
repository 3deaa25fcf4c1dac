#pragma once

#include "game/combat/core/affect.h"
#include "game/combat/core/find_target.h"
#include "game/combat/core/hit.h"
#include "game/combat/core/object_init.h"
#include "game/combat/core/unit_data.h"

namespace hk {

/// The loop that every attacker runs for the whole of a life: wait until it may attack, keep or find a
/// target, attack, wait out the period. What an attack does is up to the subclass. The sibling
/// `Base_Data` holds an `AttackData`.
class Base_Attack : public Base_FindTarget, public IObjectInit, public IObjectDestroy {
public:
    MovementTypes typeTargets;
    /// At the start of every attack.
    Signal<> onDiscoverTarget;

    float Range() const override { return stats().range; }
    float RangeExtent() const override { return stats().rangeExtent; }
    const MovementTypes& TypeTargets() const override { return typeTargets; }

    /// Seconds between attacks.
    virtual float timeAttack() const { return stats().timeAttack; }
    /// A new hit. Subclasses roll dice for it, so ask once for each blow.
    virtual Damager damager() { return {stats().damage, this}; }
    virtual bool canAttack() const;

    Object* target() const { return target_; }
    virtual void SetTarget(Object* value) { target_ = value; }
    virtual void ResetTarget() { SetTarget(nullptr); }
    /// Ends the wait of the running attack.
    void ReloadImediate() { time_ = timeAttack(); }

    void OnObjectInited() override;
    void OnObjectDestroyed() override { ResetTarget(); }

protected:
    void Awake() override { base_Data = &Require<Base_Data>(); }
    /// One attack. An override takes its own steps and then awaits this one, which waits out the period.
    virtual Routine DiscoveredTarget(Ref<Object> target);
    /// The target has been lost and there is no other.
    virtual void IgnoreTarget() {}

    const AttackData& stats() const { return static_cast<const AttackData&>(base_Data->currentData()); }

    Base_Data* base_Data = nullptr;

private:
    Routine IEAttack();
    void ChooseTarget();
    bool Prefers(Object* candidate) const;

    Ref<Object> target_;
    float time_ = 0;
};

/// The attack of a unit that fights in person: it lands critical hits, stands still while frozen or
/// stunned, and turns on its own side while enchanted.
class Character_Attack : public Base_Attack {
public:
    LayerMask LayerOpponent() const override { return affect->IsEnchanted() ? layerMine_ : layerOpponent; }
    float timeAttack() const override { return Base_Attack::timeAttack() / affect->intensityAttackSpeedup(); }
    Damager damager() override;
    bool canAttack() const override {
        // The statuses first: a frozen crowd asks every frame, and they lie together.
        return !affect->IsFreeze() && !affect->IsStun() && Base_Attack::canAttack();
    }

    /// The chance of a critical hit, in percent.
    virtual float rateCrit() { return rateCrit_; }
    void SetRateCrit(float percent) { rateCrit_ = percent; }

protected:
    void Awake() override;

    Base_Affect* affect = nullptr;

private:
    float rateCrit_ = 0;
    LayerMask layerMine_ = 0;
};

}  // namespace hk
