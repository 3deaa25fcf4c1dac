#pragma once

#include "game/combat/projectiles/shot.h"

namespace hk {

/// Thrown onto the road, where it lies for `timeLife` seconds. It springs on the first living opponent that
/// touches it, in flight too.
class Trap final : public Component {
public:
    const Template* explosiveSource = nullptr;
    float timeLife = 0;
    LayerMask layerTarget = 0;
    Damager damager;
    StunData stunData;

    void Fire(Vec2 point);
    void DestroyTrap() { object().SetActive(false); }

private:
    void Awake() override { Require<Collider>().onTriggerEnter.Add(*this, &Trap::OnTriggerEnter); }
    /// A trap that springs must not end its own next use.
    void OnDisable() override { CancelInvoke(); }
    Routine IEFly(Vec2 point);
    void OnTriggerEnter(Collider& other);
};

class Darts final : public HomingShot {
public:
    Darts() : HomingShot("darts") {}
};

/// "Trap" and "Darts".
void RegisterTrapShotTemplates();

}  // namespace hk
