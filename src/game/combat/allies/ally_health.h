#pragma once

#include "game/combat/core/object_init.h"
#include "game/combat/core/take_damager.h"

namespace hk {

/// Heals an ally little by little once it has gone unhit for a while.
class Ally_AutoHeal final : public Component, public IObjectDestroy {
public:
    bool canHeal = true;

    /// The hit points of one tick; talents do not raise it.
    float heal() const;
    /// Starts the wait over.
    void Action();
    void OnObjectDestroyed() override { CancelInvoke(); }

private:
    void Heal() const;
};

/// Puts off the ally's healing at every hit, even one that a shield stops.
class Ally_TakeDamage : public Base_TakeDamager {
public:
    void TakeDamage(const Damager& damager) override;
};

}  // namespace hk
