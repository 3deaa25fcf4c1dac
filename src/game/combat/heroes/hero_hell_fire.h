#pragma once

#include "game/combat/core/object_init.h"
#include "game/foundation/catalogue/item_database.h"

namespace hk {

class AudioSource;
class Image;

/// A hero's hell-fire boost, with its flames and its countdown. Another boost starts the time over; the end
/// of the life ends it.
class Hero_HellFire final : public Component, public IObjectDestroy, public IHellFire {
public:
    /// Shown while the boost lasts.
    Ref<Object> loaderObj;
    Ref<Image> loader;
    /// Shown while a hell-fire item is being dragged.
    Ref<Object> hellFireHint;
    Signal<> onHellFire;

    bool IsHellFire() const { return isHellFire_; }

    void HellFire(float time) override;
    bool CanHellFire() const override;
    void HellFireHighlight(bool value) override { hellFireHint->SetActive(value && CanHellFire()); }
    void OnObjectDestroyed() override { SetHellFire(false); }

private:
    Routine IEHellFire(float time);
    void SetHellFire(bool value);

    bool isHellFire_ = false;
    Ref<Object> effect_;
    Ref<AudioSource> audioHellFire_;
};

}  // namespace hk
