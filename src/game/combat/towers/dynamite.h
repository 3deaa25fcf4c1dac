#pragma once

#include "engine/scene/template.h"
#include "game/combat/towers/tower_attack.h"

namespace hk {

/// Sets off a ring of blasts around itself; the target is only the trigger. Its perks add a stun and a
/// second, wider ring, for which its `rangeExtent` must leave room.
class Dynamite_Attack final : public Tower_Attack {
public:
    const Template* explosiveSource = nullptr;

    void Attack() override { StartRoutine(IEBlast()); }
    void Attack(Object& /*target*/) { Attack(); }
    /// One blast of that radius.
    void Attack(float range);
    /// The ring of explosions that shows it.
    void CallExplosive(float range) const;

    bool stunActivate() const { return HasIntrinsic(1); }
    float timeStun() const;
    bool spreadActivate() const { return HasIntrinsic(5); }

private:
    Routine IEBlast();
};

void BuildDynamiteTower(Object& root);

}  // namespace hk
