#pragma once

#include "game/combat/core/object_init.h"

namespace hk {

class AudioSource;
class Image;

/// The boost of the hell-fire item on a tower or a hero, with its flames, its sound and its countdown.
/// Another boost starts the time over; the end of the life ends it. The attacks ask it for their factors.
class HellFireBoost : public Component, public IObjectDestroy {
public:
    /// Shown while the boost lasts.
    Ref<Object> loaderObj;
    Ref<Image> loader;
    /// At the start of every boost.
    Signal<> onHellFire;

    bool IsHellFire() const { return isHellFire_; }
    float damageFactor() const { return isHellFire_ ? kDamageFactor : 1; }
    /// Multiplies the time between attacks.
    float periodFactor() const { return isHellFire_ ? kPeriodFactor : 1; }

    void OnObjectDestroyed() final { SetIsHellFire(false); }

protected:
    /// `flames` names the pooled effect.
    explicit HellFireBoost(const char* flames) : flames_(flames) {}

    void Begin(float time);

private:
    static constexpr float kDamageFactor = 4;
    static constexpr float kPeriodFactor = 0.2f;

    Routine IEHellFire(float time);
    void SetIsHellFire(bool value);

    const char* flames_;
    bool isHellFire_ = false;
    Ref<Object> effect_;
    /// None when another boost began the same sound a moment earlier.
    Ref<AudioSource> audioHellFire_;
};

}  // namespace hk
