#pragma once

#include "game/combat/core/hell_fire.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/catalogue/item_database.h"

namespace hk {

/// Makes a living hero something that the hell-fire item can be dropped on.
class Hero_HellFire final : public HellFireBoost, public IHellFire {
public:
    Hero_HellFire() : HellFireBoost("HeroHellFire") {}

    /// Shown while a hell-fire item is being dragged.
    Ref<Object> hellFireHint;

    void HellFire(float time) override { Begin(time); }
    bool CanHellFire() const override { return Require<Base_Data>().isLife(); }
    void HellFireHighlight(bool value) override { hellFireHint->SetActive(value && CanHellFire()); }
};

}  // namespace hk
