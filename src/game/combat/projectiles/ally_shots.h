#pragma once

#include "game/combat/projectiles/shot.h"

// The pooled shots of the summoned allies. Whoever fires one sets its `damager` first.

namespace hk {

/// Homes on its target and bursts there.
class BeanBullet final : public HomingShot {
public:
    BeanBullet() : HomingShot("arrow") {}
};

/// A beam that stays stretched between two objects until its animation calls `TakeDamage`.
class Lightning final : public Component {
public:
    Damager damager;

    void Fire(Object& root, Object& target);
    /// Hits the target and ends the beam.
    void TakeDamage();

private:
    void LateUpdate() override { Stretch(); }
    void Stretch() const;

    Ref<Object> root_;
    Ref<Object> target_;
};

/// Registers "BeanBullet" and "Lightning".
void RegisterAllyShotTemplates();

}  // namespace hk
