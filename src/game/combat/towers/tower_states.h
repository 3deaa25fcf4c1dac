#pragma once

#include <list>
#include <string>

#include "game/combat/core/object_init.h"

// The timed states that others put a tower in. Both end with the tower's life.

namespace hk {

class AudioSource;
class Image;

/// Silences the tower under a visible effect. Deactivations may overlap; it wakes when the last has ended.
class Tower_Activation final : public Component, public IObjectInit, public IObjectDestroy {
public:
    void Deactivate(float time, const std::string& effectName) { StartRoutine(IEDeactivate(time, effectName)); }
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

/// The boost of the hell-fire item, with its flames, its sound and its countdown ring.
class Tower_HellFire final : public Component, public IObjectDestroy {
public:
    Ref<Object> loaderObj;
    Ref<Image> loader;
    Signal<> onHellFire;

    /// A boost that is still running starts its countdown again.
    void HellFire(float time);
    bool IsHellFire() const { return isHellFire_; }

    void OnObjectDestroyed() override { End(); }

private:
    Routine IEHellFire(float time);
    void SetIsHellFire(bool value);
    void End();

    bool isHellFire_ = false;
    Ref<Object> effect_;
    Ref<AudioSource> audioHellFire_;
};

}  // namespace hk
