/*
 * Fires the archer tower's attack, an arrow at the current target and at times a rain of arrows
 * over it. The rain comes in addition to the arrow, and its damage is worked out separately. Both
 * are pooled, so their fields are set before Action or Fire.
 */
#include "game/combat/towers/archer.h"

#include "game/combat/projectiles/arrow.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/pooling.h"

namespace hk {

Damager Archer_Attack::damagerArrowRain() {
    return SideDamager(HasIntrinsic(4) ? perks().ratioDamageIntrinsic4 : perks().ratioDamageIntrinsic1);
}

void Archer_Attack::Attack() {
    Object& victim = *target();
    // Asked once per attack, since a second call would be a second roll.
    if (arrowRainActivate()) {
        auto& rain = PoolingManager::Take<ArrowRain>(arrowRainSource, victim.position());
        rain.layerOpponent = LayerOpponent();
        rain.damager = damagerArrowRain();
        rain.range = rangeArrowRain();
        rain.Action();
    }
    // Kept in one variable so that the arrow's template and its damager always match.
    const bool burning = arrowFireActivate();
    auto& arrow = PoolingManager::Take<Arrow>(burning ? arrowFireSource : arrowSource, posAttack->position());
    arrow.damager = burning ? damagerArrowFire() : damager();
    arrow.Fire(victim);
}

void BuildArcherTower(Object& root) {
    auto& attack = BuildAimingTower<Archer_Attack>(root, TowerID::archer, kAnyMovement);
    attack.arrowSource = &Templates::Get("Arrow");
    attack.arrowRainSource = &Templates::Get("ArrowRain");
    attack.arrowFireSource = &Templates::Get("ArrowFire");
}

}  // namespace hk
