#pragma once

#include <string>
#include <vector>

#include "game/combat/core/animate.h"
#include "game/combat/core/attack.h"

namespace hk {

class Ally_Motor;

/// How every ally fights: it walks up to its target, plays an attack clip whose event deals the blow, and
/// goes back to its stand point when there is nobody left. A melee ally holds its target in place.
class Ally_Attack : public Character_Attack {
public:
    /// The clips of its ordinary attacks.
    std::vector<std::string> stateAttacks;
    Signal<Vec2> posStandChanged;

    Vec2 posStand() const { return pStand_; }
    void SetPosStand(Vec2 point);
    bool melee() const { return Range() < 1; }

    /// Prefers the enemy that the player tapped, and those that are not fighting somebody else.
    bool AcceptTargetCondition(Object& target) const override;
    Damager damager() override;
    bool canAttack() const override;
    void SetTarget(Object* value) override;
    void ResetTarget() override;
    void OnObjectInited() override;

protected:
    void Awake() override;
    Routine DiscoveredTarget(Ref<Object> target) override;
    void IgnoreTarget() override;

    /// Starts the attack clip; the ally stands in reach of `target`.
    virtual void CallAttack(Object& target) = 0;
    /// Hears every event of the ally's clips.
    virtual void OnEvent(const TrackEntry& entry) = 0;

    /// Plays the clip fast enough for its blow to fall within the attack's period.
    void PlayAttack(std::string_view clip, int track) const;
    bool IsOrdinaryAttack(const TrackEntry& entry) const;
    /// Deals one `damager` to `victim`, unless that is none or takes no hits.
    void Strike(Object* victim);

private:
    Vec2 PlaceToFight(const Object& target) const;

    BaseAnimate* animate_ = nullptr;
    Ally_Motor* motor_ = nullptr;
    Vec2 pStand_{0, 0};
    bool approaching_ = false;
};

/// Plays one of the three clashes of steel.
void PlaySwordSound();

}  // namespace hk
