#pragma once

#include <vector>

#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/layers.h"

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

/// Hides an enemy from every search, and fades it, while it stands in a shield: a collider on `layerShield`
/// that overlaps the enemy's box. The shield's `ShieldTrigger` does the looking, since a few shields can test
/// a crowd more cheaply than each of the crowd can test for the shields.
class Enemy_Invisible final : public Component, public IVisible, public IObjectDestroy {
public:
    LayerMask layerShield = 0;

    bool IsVisible() const override { return shields_.empty(); }
    void OnObjectDestroyed() override;

    /// Whether shields hide the enemy by that collider.
    bool IsArea(const Collider& collider) const { return area_ == &collider; }
    /// `shield` has begun to overlap the enemy's box.
    void OnTriggerEnter(Collider& shield);
    void OnTriggerExit(Collider& shield);

private:
    void Awake() override;
    void Fade() const;

    const Collider* area_ = nullptr;
    std::vector<const Collider*> shields_;
};

/// Tells each enemy whose box its object's collider overlaps that it stands in a shield, and when it no
/// longer does.
class ShieldTrigger final : public Component {
public:
    /// Where the enemies stand, enchanted or not.
    LayerMask layerEnemies = MaskOf(Layers::Enemy, Layers::AllOpponent);

private:
    void Awake() override;
};

}  // namespace hk
