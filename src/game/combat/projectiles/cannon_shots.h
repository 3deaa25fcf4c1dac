#pragma once

#include <functional>

#include "game/combat/projectiles/shot.h"

namespace hk {

/// A shell that is lobbed at where its target stood, and bursts there.
class Cannon final : public AreaShot {
public:
    static constexpr float kBlastRadius = 1.35f;

    const Template* explosiveSource = nullptr;
    StunData stunData;

    void Fire(const Object& target);

private:
    void Explode();
};

/// Chases its target and bursts near it. If it loses the target, it flies on to where that was last seen.
class Rocket final : public AreaShot {
public:
    Ref<Object> bodyObj;
    const Template* efxSource = nullptr;
    /// Asked for another target when the first is lost, if set.
    std::function<Object*()> findNewTarget;

    void Fire(Object* target);
    void Explosive();
    void DestroyRocket();
};

/// "Cannon" and "Rocket".
void RegisterCannonShotTemplates();

}  // namespace hk
