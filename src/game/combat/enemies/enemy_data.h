#pragma once

#include <vector>

#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_data.h"

namespace hk {

/// An enemy's stats, scaled afresh for each life by the stage, the wave, the difficulty and the mode.
class Enemy_Data final : public Base_Data {
public:
    /// Items that deal a share of the hit points take a smaller one of a boss.
    bool boss = false;

    void OnObjectInited() override;
};

/// The stats of a boss, whose hit points grow with the difficulty alone.
class Boss_Data final : public Base_Data {
public:
    void OnObjectInited() override;
};

class Enemy_TakeDamage : public Base_TakeDamager {};

/// Hides an enemy from every search, and fades it, while it stands in a shield.
class Enemy_Invisible final : public Component, public IVisible, public IObjectDestroy {
public:
    LayerMask layerShield = 0;

    bool IsVisible() const override { return shields_.empty(); }
    void OnObjectDestroyed() override;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& shield);
    void OnTriggerExit(Collider& shield);
    void Fade() const;

    std::vector<const Collider*> shields_;
};

}  // namespace hk
