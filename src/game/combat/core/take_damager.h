#pragma once

#include "engine/scene/template.h"
#include "game/combat/core/hit.h"

namespace hk {

class Base_Affect;
class Base_Data;
class BaseAnimate;

/// Takes a unit's hits and healing, and knocks it down at 0 hit points. Listen from `Awake`: a unit can
/// be killed before its first frame.
class Base_TakeDamager : public Component, public IDamageable, public IHeal {
public:
    /// Shown on the unit when it is healed; "Heal" unless another is set.
    const Template* healSource = Templates::Find("Heal");
    Signal<> onKnockedDown;
    /// After `onKnockedDown`, with the `taker` of the killing hit, which may be none.
    Signal<Component*> onKnockedDownByTarget;

    /// Ignored while the unit is dead or shielded.
    void TakeDamage(const Damager& damager) override;
    /// Ignored while the unit is dead.
    void Heal(float damageHeal) final;
    /// Also ends a unit without a hit.
    void KnockDown();

protected:
    void Awake() override;

    Base_Data* data = nullptr;
    /// None on the golem.
    Base_Affect* affect = nullptr;

private:
    void DamagerActionResolve(const std::vector<DamagerAction>& actions) const;

    BaseAnimate* animate_ = nullptr;
};

}  // namespace hk
