/*
 * Runs the cannon tower's two weapons, the shell attack and a rocket launcher that sits beside it
 * as a second component. The launcher searches by its own rules but borrows damage and movement
 * types from the tower's attack. Its Aim stores a target that FireRocket then uses, so Aim has to
 * come first.
 */
#include "game/combat/towers/cannon.h"

#include "game/combat/core/unit_builder.h"
#include "game/combat/projectiles/cannon_shots.h"
#include "game/combat/towers/tower_builder.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"

namespace hk {

void Cannon_Attack::Attack() {
    AudioManager::PlaySoundStatic("cannon_shot");
    auto& shell = PoolingManager::Take<Cannon>(cannonSource, posAttack->position());
    shell.SearchLike(*this, Cannon::kBlastRadius);
    shell.damager = damager();
    // The stun is settled at launch, so a perk gained while the shell is in the air doesn't change
    // it.
    shell.stunData = {stunActivate(), timeStun()};
    shell.Fire(*target());
}

float Cannon_Attack_Rocket::timeReload() const {
    return data->HasIntrinsic(2) ? perks().timeIntrinsic2 : perks().timeIntrinsic1;
}

float Cannon_Attack_Rocket::rangeRocket() const {
    return data->HasIntrinsic(3) ? perks().rangeIntrinsic3 : perks().rangeIntrinsic1;
}

Damager Cannon_Attack_Rocket::damagerRocket() const {
    // The ratio applies to the tower's current damage, so whatever raises that raises the rocket
    // too: 20 at a ratio of 1.5 gives 30.
    const float ratio = data->HasIntrinsic(4) ? perks().ratioDamageIntrinsic4 : perks().ratioDamageIntrinsic1;
    return Require<Tower_Attack>().damager().Scaled(ratio);
}

bool Cannon_Attack_Rocket::Aim() {
    target_ = FindTarget();
    return target_ != nullptr;
}

void Cannon_Attack_Rocket::FireRocket() {
    AudioManager::PlaySoundStatic("rocket_launch");
    auto& rocket = PoolingManager::Take<Rocket>(rocketSource, posAttack->position());
    // Points the rocket from the tower's centre out through the pod's mouth, so it leaves along
    // the pod and not straight at its target.
    rocket.transform().SetUp(posAttack->position() - position());
    rocket.damager = damagerRocket();
    rocket.SearchLike(*this, rangeRocket());
    rocket.Fire(target_);
}

void BuildCannonTower(Object& root) {
    constexpr Vec2 kPodMouth{-0.68f, 0.4f};
    auto& attack = BuildAimingTower<Cannon_Attack>(root, TowerID::cannon, kRoadOnly);
    attack.cannonSource = &Templates::Get("Cannon");

    auto& launcher = root.Add<Cannon_Attack_Rocket>();
    launcher.layerOpponent = Layers::kPlayerTargets;
    launcher.typeFindTarget = TypeFindTarget::exitMost;
    launcher.rocketSource = &Templates::Get("Rocket");
    // The mouth is a point on the attack's body, so the tower must have been built by now.
    launcher.posAttack = AddPoint(*attack.body, "PosRocket", kPodMouth);
}

}  // namespace hk
