#pragma once

#include "game/combat/core/object_init.h"
#include "game/combat/projectiles/shot.h"

namespace hk {

/// A flask that poisons its target, and may leave a cloud where it breaks.
class PolluteBall final : public HomingShot {
public:
    struct SlowStruct {
        LayerMask layerTarget = 0;
        float range = 0;
        float time = 0;
        float ratioDamageWithMaxHp = 0;
    };

    const Template* poisonSource = nullptr;
    /// The picture, which spins in flight.
    Ref<Object> body;
    float timePoison = 0;
    /// The share of the victim's full hit points that each tick adds to the damage.
    float ratioDamageWithMaxHp = 0;
    bool canSlow = false;
    SlowStruct slowStruct;

    /// Breaks on the target.
    void Action(Object& target);

private:
    void Update() override;
    void Arrive(Object& target) override { Action(target); }
    void LeaveCloud() const;
};

/// The cloud: slows everything in it, and drains a share of each enemy's full hit points. The great bosses,
/// who have no `Enemy_Data`, lose none.
class PollutePoison final : public AreaShot {
public:
    float time = 0;
    float ratioDamageWithMaxHp = 0;
    float timeLoop = 1;

    void Action();
    void TakeDamage();

private:
    Routine IEAction();
};

/// The poison in a victim. Poisons stack, and all of them tick with the latest ball's damage and end by the
/// latest ball's time.
class PollutePoisonObject final : public Component, public IObjectDestroy {
public:
    static void Force(Object& target, const Damager& damager, float time);

    void TakeDamage() const { Hit(object(), {damager_.damage, damager_.taker}); }
    int Count() const { return count_; }
    void OnObjectDestroyed() override { SetCount(0); }

private:
    Routine IEPoison();
    void SetCount(int count);

    Damager damager_;
    float time_ = 0;
    int count_ = 0;
    Ref<Object> poisonObj_;
};

/// "PolluteBall" and "PollutePoison".
void RegisterPoisonShotTemplates();

}  // namespace hk
