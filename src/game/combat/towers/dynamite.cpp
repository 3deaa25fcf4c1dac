/*
 * Strikes the enemies around the dynamite tower, once or in two waves, and draws a ring of
 * explosions to match. Attack() starts a routine that calls Attack(float) with the radius of each
 * wave. Every wave searches for its victims anew.
 */
#include "game/combat/towers/dynamite.h"

#include "game/combat/projectiles/shot.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

float Dynamite_Attack::timeStun() const {
    const auto& perks = data->Stats<DynamiteData>();
    return HasIntrinsic(3) ? perks.timeStunIntrinsic3 : perks.timeStunIntrinsic1;
}

Routine Dynamite_Attack::IEBlast() {
    constexpr float kSpreadDelay = 0.4f;
    constexpr float kSpreadRange = 1;
    Attack(Range());
    if (!spreadActivate()) co_return;
    co_await Seconds(kSpreadDelay);
    // With a range of 2 the first blast reaches 2 and this one 3, so an enemy that stays at 1.5 is
    // hit twice.
    Attack(Range() + kSpreadRange);
}

void Dynamite_Attack::Attack(float range) {
    CallExplosive(range);
    const StunData stun{stunActivate(), timeStun()};
    for (Object* victim : FindTargets()) {
        // The search may reach further than this blast, as it has to cover the wider ring as well.
        if (!TargetInRange(*victim, range)) continue;
        Hit(*victim, damager());
        stun.Apply(*victim);
    }
}

void Dynamite_Attack::CallExplosive(float range) const {
    constexpr float kExplosionsPerUnit = 4;
    constexpr float kRingInset = 0.5f;
    // A range of 2.5 gives 10 explosions, 36 degrees apart, on a circle of radius 2.
    const int count = static_cast<int>(kExplosionsPerUnit * range);
    // A range below 0.25 rounds down to no explosions, and the step below would divide by zero.
    if (count < 1) return;

    AudioManager::PlaySoundStatic("explosive");
    if (Object* wave = PoolingManager::GetObjectPooled("Shockwave", position()))
        wave->transform().SetLocalScale(range);
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = DirectionOf(static_cast<float>(step * i)) * (range - kRingInset);
        PoolingManager::GetObjectPooled(explosiveSource, position() + offset);
    }
}

void BuildDynamiteTower(Object& root) {
    auto& attack = BuildAimingTower<Dynamite_Attack>(root, TowerID::dynamite, kRoadOnly);
    attack.explosiveSource = &Templates::Get("ExplosionSmall");
}

}  // namespace hk
