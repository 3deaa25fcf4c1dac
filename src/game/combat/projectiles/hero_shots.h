#pragma once

#include "game/combat/projectiles/shot.h"

// The pooled shots and bursts of the heroes. Whoever fires one sets its public fields first.

namespace hk {

/// Homes on its target and bursts there.
class ArineBall final : public LingeringShot {};

/// Damages and enchants the enemies in a circle, and may speed up their attacks and those of the allies
/// there.
class ArineSkill final : public AreaShot {
public:
    struct AllyBuff {
        AttackSpeedupData speedup;
        LayerMask layers = 0;
    };

    /// Drawn for a radius of 1.
    Ref<Object> rangeOj;
    float timeEnchanted = 0;
    AllyBuff buffAllyData;
    AttackSpeedupData buffEnemyData;

    void Action() const;
};

/// Flies to a point, and damages and stuns the enemies around it.
class BirdSlash final : public AreaShot {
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
