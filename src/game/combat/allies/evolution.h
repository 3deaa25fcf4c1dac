#pragma once

#include "game/combat/core/hit.h"
#include "game/combat/core/object_init.h"
#include "game/foundation/catalogue/hero_data.h"

namespace hk {

/// Makes an ally larger and its blows twice as hard for a while. Evolutions overlap and do not add up.
class Ally_Evolution final : public Component, public IObjectDestroy {
public:
    static constexpr float kDamageFactor = 2;

    void Evolution(float time) { StartRoutine(IEEvolution(time)); }
    bool IsEvolutuion() const { return count_ > 0; }
    void OnObjectDestroyed() override { SetCount(0); }

private:
    Routine IEEvolution(float time);
    void SetCount(int value);

    int count_ = 0;
};

/// X-Ray's first intrinsic, on each unit that shares in it: every attack may begin an evolution.
class XRayEvolutionCatcher final : public Component {
private:
    void Awake() override;
    void OnDiscoverTarget() const;
    /// Rolls anew at every call.
    bool canEvolution() const { return unlocked_ && RollChance(data_.percentageIntrinsic1); }
    float timeEvolution() const { return data_.timeIntrinsic1; }

    XRayData data_;
    bool unlocked_ = false;
};

}  // namespace hk
