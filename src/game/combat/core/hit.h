#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// What attackers, shots, items and skills can do to a target. Each interface is one component of the
// target's object; times are seconds of game time.

namespace hk {

enum class DamagerAction { crit };

/// One hit. It is a value: whoever changes its damage changes only their own copy.
struct Damager {
    float damage = 0;
    /// The component that caused the hit, which decides whose talents pay for a kill.
    Ref<Component> taker{};
    /// Told the object that was hit, right after the damage.
    std::function<void(Object&)> onDamaged{};
    std::vector<DamagerAction> actions{};

    Damager Clone() const { return *this; }
    /// A copy that deals `factor` times the damage.
    Damager Scaled(float factor) const;
    /// Doubles the damage and marks the hit as critical if a roll of 0..99 falls below `percent`.
    void RollCrit(float percent);
};

/// A roll of 0..99 that succeeds when it falls below `percent`.
bool RollChance(float percent);

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(const Damager& damager) = 0;
};

/// Hits `target`, if it is something that takes hits.
void Hit(Object& target, const Damager& damager);

class IHeal {
public:
    virtual ~IHeal() = default;
    virtual void Heal(float damageHeal) = 0;
};

class IFreeze {
public:
    virtual ~IFreeze() = default;
    virtual void Freeze(float time) = 0;
};

class IStun {
public:
    virtual ~IStun() = default;
    virtual void Stun(float time) = 0;
};

class ISlow {
public:
    virtual ~ISlow() = default;
    /// `intensity` multiplies the speed.
    virtual void Slow(float time, float intensity) = 0;
};

class ISpeedup {
public:
    virtual ~ISpeedup() = default;
    /// Doubles the walking speed.
    virtual void Speedup(float time) = 0;
};

class IEnchanted {
public:
    virtual ~IEnchanted() = default;
    virtual bool IsEnchanted() const = 0;
    /// Turns the unit against its own side.
    virtual void Enchanted(float time) = 0;
};

class IShield {
public:
    virtual ~IShield() = default;
    /// Every hit is ignored meanwhile.
    virtual void Shield(float time) = 0;
};

class IAttackSpeedup {
public:
    virtual ~IAttackSpeedup() = default;
    /// `intensity` divides the time between attacks.
    virtual void AttackSpeedup(float intensity, float time) = 0;
};

class IBurn {
public:
    virtual ~IBurn() = default;
    /// Deals `damage` now and every second; replaces a running burn of the same `id`.
    virtual void Burn(const std::string& id, float damage, float time) = 0;
};

/// Gives `target` a status, if it is something that takes it: `ApplyStatus(enemy, &IStun::Stun, seconds)`.
template <class Status, class... Parameters, class... Arguments>
void ApplyStatus(const Object& target, void (Status::*apply)(Parameters...), const Arguments&... arguments) {
    if (auto* status = target.Get<Status>()) (status->*apply)(arguments...);
}

}  // namespace hk
