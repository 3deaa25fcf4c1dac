/*
 * Turns one release of the attack into a volley: the routine puts the target first, fills up with
 * others from FindTargets, and throws a pooled ball at one victim after another. Each ball gets
 * its damage, poison and slow figures as it leaves, so a change of stats during a volley shows in
 * the balls still to come.
 */
#include "game/combat/towers/pollute.h"

#include "game/combat/projectiles/poison_shots.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/pooling.h"

namespace hk {

float Pollute_Attack::rangeSlow() const {
    if (!canSlow()) return 0;
    return HasIntrinsic(3) ? perks().rangeIntrinsic3 : perks().rangeIntrinsic1;
}

float Pollute_Attack::timeSlow() const {
    if (!canSlow()) return 0;
    return HasIntrinsic(2) ? perks().timeIntrinsic2 : perks().timeIntrinsic1;
}

Routine Pollute_Attack::IEThrow(Ref<Object> first) {
    constexpr float kThrowInterval = 0.2f;
    std::vector<Ref<Object>> victims(1, first);
    for (Object* other : FindTargets()) {
        if (other != first && std::ssize(victims) < maxAttack()) victims.emplace_back(other);
    }
    for (const Ref<Object>& victim : victims) {
        // A victim may be gone by its turn. The pause still passes, so the rhythm of the volley
        // stays even.
        if (victim) Throw(*victim);
        co_await Seconds(kThrowInterval);
    }
}

void Pollute_Attack::Throw(Object& victim) {
    auto& ball = PoolingManager::Take<PolluteBall>(ballSource, posAttack->position());
    ball.damager = damager();
    ball.timePoison = timePollute();
    ball.ratioDamageWithMaxHp = ratioDamageWithMaxHp();
    ball.canSlow = canSlow();
    ball.slowStruct = {LayerOpponent(), rangeSlow(), timeSlow(), ratioDamageWithMaxHpIntrinsic()};
    ball.Fire(victim);
}

void BuildPolluteTower(Object& root) {
    auto& attack = BuildAimingTower<Pollute_Attack>(root, TowerID::pollute, kAnyMovement);
    attack.ballSource = &Templates::Get("PolluteBall");
}

}  // namespace hk
