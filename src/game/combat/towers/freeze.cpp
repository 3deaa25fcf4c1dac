/*
 * Sends a burst of frost at the freeze tower's target and, on a lucky roll, a snowball along that
 * target's lane. The snowball is extra and the burst follows whether or not one could roll. Perk 4
 * raises both the snowball's freezing time and its damage ratio, while perk 5 touches only the
 * burst.
 */
#include "game/combat/towers/freeze.h"

#include "game/combat/projectiles/frost_shots.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"

namespace hk {

float Freeze_Attack::timeFreezeSnowBall() const {
    return HasIntrinsic(4) ? perks().timeFreezeIntrinsic4 : perks().timeFreezeIntrinsic1;
}

Damager Freeze_Attack::damagerSnowBall() {
    return SideDamager(HasIntrinsic(4) ? perks().ratioDamageIntrinsic4 : perks().ratioDamageIntrinsic1);
}

float Freeze_Attack::rangeFreeze() const {
    // The perk's value is added to the base and doesn't replace it: 1 with an extent of 0.5 gives
    // 1.5.
    return perks().rangeFreeze + (HasIntrinsic(5) ? perks().rangeFreezeExtentIntrinsic5 : 0);
}

void Freeze_Attack::Attack() {
    const Object& victim = *target();
    if (snowBallActivate()) RollSnowBall(victim);

    auto& burst = PoolingManager::Take<FreezeArea>(ballSource, posAttack->position());
    burst.damager = damager();
    burst.SearchLike(*this, rangeFreeze());
    burst.timeFreeze = timeFreeze();
    burst.Fire(victim);
}

void Freeze_Attack::RollSnowBall(const Object& victim) {
    // The golem walks no lane, and a spiderling in mid-leap has none yet.
    const auto* lane = victim.Get<PathMovement>();
    // Without points there is nothing to roll along, so the lucky roll is simply lost.
    if (!lane || lane->points().empty()) return;

    auto& ball = PoolingManager::Take<SnowBall>(snowBallSource);
    ball.layerTarget = LayerOpponent();
    ball.damager = damagerSnowBall();
    ball.timeLife = timeSnowBall();
    ball.timeFreeze = timeFreezeSnowBall();
    // The ball is handed the victim's lane and no position, so it needs its other fields set
    // before this call.
    ball.Attack(*lane);
}

void BuildFreezeTower(Object& root) {
    auto& attack = BuildAimingTower<Freeze_Attack>(root, TowerID::freeze, kAnyMovement);
    attack.ballSource = &Templates::Get("FreezeArea");
    attack.snowBallSource = &Templates::Get("SnowBall");
}

}  // namespace hk
