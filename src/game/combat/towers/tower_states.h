#pragma once

#include <list>
#include <string>

#include "game/combat/core/hell_fire.h"
#include "game/combat/core/object_init.h"

// The timed states that others put a tower in. Both end with the tower's life.

namespace hk {

/// Silences the tower under a visible effect. Deactivations may overlap; it wakes when the last has ended.
class Tower_Activation final : public Component, public IObjectInit, public IObjectDestroy {
public:
    void Deactivate(float time, const std::string& effectName) {
        StartRoutine(IEDeactivate(time, effectName));
    }
    int countDeactivate() const { return static_cast<int>(effects_.size()); }
    bool IsDeactivate() const { return !effects_.empty(); }

    void OnObjectInited() override { built_ = true; }
    void OnObjectDestroyed() override;

private:
    void Update() override;
    Routine IEDeactivate(float time, std::string effectName);

    /// One for each running deactivation.
    std::list<Ref<Object>> effects_;
    /// False for the build menu's preview, which has no life whose end would clean up after it.
    bool built_ = false;
};

/// A tower greets each boost with its entrance, and so pauses before it fires faster.
class Tower_HellFire final : public HellFireBoost {
public:
    Tower_HellFire() : HellFireBoost("TowerHellFire") {}

    void HellFire(float time);
};

}  // namespace hk
