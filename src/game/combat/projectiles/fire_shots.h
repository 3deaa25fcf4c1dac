#pragma once

#include "game/combat/projectiles/shot.h"

namespace hk {

/// Hurts its target and sets it burning. The burns of all fire balls replace one another.
class FireBall final : public HomingShot {
public:
    FireBall() : HomingShot("fire_ball") {}

    float damageBurn = 0;
    float timeBurn = 0;

private:
    void Arrive(Object& target) override;
};

/// A pool that hurts everything on it every `timeLoop` seconds, for `time` seconds.
class Lava final : public AreaShot {
public:
    float time = 0;
    float timeLoop = 0.2f;

    void Action() { StartRoutine(IEAction()); }
    void TakeDamage() const { HitAll(); }

private:
    Routine IEAction();
};

/// "FireBall" and "Lava".
void RegisterFireShotTemplates();

}  // namespace hk
