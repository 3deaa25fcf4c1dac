#pragma once

#include <string>

#include "game/combat/projectiles/shot.h"

namespace hk {

class PathMovement;

/// A burst of frost on a target, which hurts and freezes everything around it at once.
class FreezeArea final : public AreaShot {
public:
    Ref<Object> rangeObj;
    float timeFreeze = 0;

    void Fire(const Object& target);
};

/// Starts a little ahead of its target and rolls back up that target's lane, hurting and freezing every
/// opponent that it touches.
class SnowBall final : public Component {
public:
    Ref<Object> body;
    std::string stateAppear = "appear";
    std::string stateRun = "run";
    LayerMask layerTarget = 0;
    float timeLife = 0;
    float timeFreeze = 0;
    Damager damager;

    /// `lane` is the mover of the target.
    void Attack(const PathMovement& lane);
    void DestroyBall();

private:
    void Awake() override;
    /// A ball that ends early must not end its own next use.
    void OnDisable() override { CancelInvoke(); }
    void OnTriggerEnter(Collider& other);
};

/// "FreezeArea" and "SnowBall".
void RegisterFrostShotTemplates();

}  // namespace hk
