#pragma once

#include "game/combat/core/find_target.h"
#include "game/combat/core/hit.h"

// What a dropped item leaves on the field. Each is a pooled object of its own.

namespace hk {

/// Reaches every opponent within `range`, walking or flying.
class ItemArea : public Base_FindTarget {
public:
    /// Drawn with a radius of one unit, and scaled to the range.
    Ref<Object> rangeObj;
    float range = 0;

    float Range() const final { return range; }

protected:
    void ShowRange() const { rangeObj->transform().SetLocalScale(range); }
};

/// Hits once, for its damage and a fifth of each enemy's hit points (a tenth of a boss's).
class Bomb final : public ItemArea {
public:
    Damager damager;

    void Action();
};

class FreezeCircle final : public ItemArea {
public:
    float timeFreeze = 0;

    void Action();
};

/// A cloud that hits at once and then every `timeLoop`, for its damage and a hundredth of each enemy's hit
/// points (half of that for a boss). It switches itself off after `time`.
class Poison final : public ItemArea {
public:
    float time = 0;
    Damager damager;
    bool canSlow = false;
    float timeLoop = 1;

    void Action();

private:
    Routine IEAction();
    void TakeDamage();
};

}  // namespace hk
