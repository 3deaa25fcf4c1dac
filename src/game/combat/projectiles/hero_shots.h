#pragma once

#include "game/combat/projectiles/shot.h"

// The pooled shots and bursts of the heroes. Whoever fires one sets its public fields first.

namespace hk {

/// A search of a circle that its user sizes.
class Area_FindTarget : public AreaShot {
public:
    /// Never the unit that it is a part of.
    bool AcceptTarget(Object& target) const final;

    /// Looks for what `attack` may hit just now, within `radius`.
    void SearchLike(const Base_FindTarget& attack, float radius);
};

/// Homes on its target and bursts there.
class ArineBall final : public Component {
public:
    /// Shown on the way, and from the hit on.
    Ref<Object> flying;
    Ref<Object> burst;
    Damager damager;

    void Fire(Object& target);

private:
    void Awake() override;
    void ShowBurst(bool shown) const;
};

/// Damages and enchants the enemies in a circle, and may speed up their attacks and those of the allies
/// there.
class ArineSkill final : public Area_FindTarget {
public:
    struct EnemyBuff {
        bool on = false;
        float intensity = 1;
    };
    struct AllyBuff {
        bool on = false;
        float intensity = 1;
        LayerMask layers = 0;
    };

    /// Drawn for a radius of 1.
    Ref<Object> rangeOj;
    float timeEnchanted = 0;
    AllyBuff buffAllyData;
    EnemyBuff buffEnemyData;

    void Action() const;

private:
    void SpeedUp(const Object& unit, float intensity) const;
};

/// Flies to a point, and damages and stuns the enemies around it.
class BirdSlash final : public Area_FindTarget {
public:
    const Template* explosiveSource = nullptr;
    float timeRope = 0;

    void Fire(Vec2 point);

private:
    void Burst() const;
};

/// Flies out to a point and back to its thrower, and hits what it touches on either leg.
class Bumerang final : public Component {
public:
    LayerMask layerTarget = 0;
    Damager damager;

    void Fire(Object& root, Vec2 point) { StartRoutine(IEFly(root, point)); }

private:
    void Awake() override;
    Routine IEFly(Ref<Object> root, Vec2 point);
    void StepTowards(Vec2 goal, Vec2 turningPoint, float span) const;
    void OnTouch(const Collider& other) const;
};

/// Flies to a point, growing and fading, and hits what it touches.
class Slash final : public Component {
public:
    Ref<SpriteRenderer> ren;
    LayerMask layerTarget = 0;
    Damager damager;

    void Fire(Vec2 point);

private:
    void Awake() override;
    void Spread() const;

    Vec2 root_{0, 0};
    float length_ = 0;
};

/// Registers "ArineBall", "ArineSkill", "BirdSlash", "Bumerang", "Slash" and "ArrowFarios".
void RegisterHeroShotTemplates();

}  // namespace hk
