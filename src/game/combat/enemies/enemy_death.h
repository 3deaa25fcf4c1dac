#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/combat/core/animate.h"
#include "game/combat/enemies/enemy_motor.h"

// Each life of an enemy ends exactly once, by its death component or at the end of its lane, and whichever
// it is takes the enemy off the battle's live count.

namespace hk {

/// What follows an enemy's knock-down. An enemy has exactly one. The fallen cannot be targeted, so its box
/// leaves every search until its next life.
class EnemyDeath : public Component, public IObjectInit {
public:
    std::string stateDie = "die";
    std::string soundDie = "enemy_die";

protected:
    void Awake() override;
    virtual void OnKnockDown() = 0;

    /// Plays `soundDie` and `stateDie`, and gives the clip's length.
    float PlayDeath(int track) const;
    static void LeaveCount();
    int price() const;
    void PayPrice() const;
    void EndLife() const { Require<ObjectInit>().DestroyObject(); }

    BaseAnimate* animate = nullptr;

private:
    void OnObjectInited() final;
    void Fall();

    BoxCollider* box_ = nullptr;
};

/// The ordinary death: it pays the price and the killer's gold talents, counts for the quests, and leaves
/// the body on the field for a moment.
class Enemy_Destroyed final : public EnemyDeath {
public:
    /// Left where the body vanishes. With an empty `stateDie` that is at once.
    const Template* explosiveSource = nullptr;

private:
    void Awake() override;
    void OnKnockDown() override;
    void OnKnockDownByTarget(Component* taker) const;
    Routine IEDie();
    void OnDestroyedEnemy() const;
};

/// Takes a life from the player when a living enemy reaches the end of its lane.
class Enemy_DestroyEndRoad final : public Component {
private:
    void Awake() override;
    void OnEnd() const;
};

}  // namespace hk
