/*
 * Launches the fire tower's volley of balls and, on a lucky roll, a pool of lava. The balls go to
 * the first few targets in range, one to each, while the lava lands under the tower's current
 * target. Both are pooled and get their values before they start.
 */
#include "game/combat/towers/fire.h"

#include "game/combat/projectiles/fire_shots.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/pooling.h"

namespace hk {

int Fire_Attack::countFireBall() const {
    // The perk adds to the base count: 2 balls and an extent of 1 make 3.
    return perks().countFireBall + (HasIntrinsic(5) ? perks().countFireBallExtentIntrinsic5 : 0);
}

Damager Fire_Attack::damagerLava() {
    return SideDamager(HasIntrinsic(3) ? perks().ratioDamageIntrinsic3 : perks().ratioDamageIntrinsic1);
}

void Fire_Attack::Attack() {
    for (Object* victim : FirstTargets(countFireBall())) {
        auto& ball = PoolingManager::Take<FireBall>(cannonSource, posAttack->position());
        ball.damager = damager();
        ball.damageBurn = damageBurn();
        ball.timeBurn = timeBurn();
        ball.Fire(*victim);
    }
    // Rolled once for the whole volley, however many balls flew.
    if (!lavaActivate()) return;

    auto& lava = PoolingManager::Take<Lava>(lavaSource, target()->position());
    lava.damager = damagerLava();
    lava.range = rangeLava();
    lava.time = timeLava();
    lava.layerOpponent = LayerOpponent();
    lava.Action();
}

void BuildFireTower(Object& root) {
    auto& attack = BuildAimingTower<Fire_Attack>(root, TowerID::fire, kAnyMovement);
    attack.cannonSource = &Templates::Get("FireBall");
    attack.lavaSource = &Templates::Get("Lava");
}

}  // namespace hk
