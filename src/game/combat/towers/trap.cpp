/*
 * Runs a tower that throws traps onto road points near it, and a second attack that fires darts at
 * targets in range. IEThrow sets the rhythm: it waits for canAttack, then Attack picks a point and
 * starts the clip. The trap leaves only when the clip's event calls ThrowTrap, so pointThrow_
 * carries the aim across that gap. The darts take their damage from the trap's damager, scaled.
 */
#include "game/combat/towers/trap.h"

#include "game/battle/map/map.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/projectiles/trap_shots.h"
#include "game/combat/towers/tower_builder.h"
#include "game/combat/towers/tower_states.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"

namespace hk {

void Trap_Attack::Awake() {
    data_ = &Require<Tower_Data>();
    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEventOf(stateAttack, *this, [this] { ThrowTrap(); });
    talents_.Follow(*this);
}

void Trap_Attack::OnObjectInited() {
    points_.clear();
    // Flattens the lanes into one list, cleared first so that another call leaves no doubles. A
    // point that lies in two lanes is in it twice, and so is twice as likely to be picked.
    for (const Lane& lane : Map::GetPoints()) points_.insert(points_.end(), lane.begin(), lane.end());
    StartRoutine(IEThrow());
}

Damager Trap_Attack::damager() {
    Damager hit{perks().damage, this};
    talents_.Apply(hit);
    return hit;
}

bool Trap_Attack::canAttack() const {
    return object().activeSelf() && !points_.empty() && !Require<Tower_Activation>().IsDeactivate();
}

float Trap_Attack::timeLife() const {
    return perks().timeTrap + (HasIntrinsic(2) ? perks().timeTrapExtentIntrinsic2 : 0);
}

Routine Trap_Attack::IEThrow() {
    for (;;) {
        co_await Until([this] { return canAttack(); });
        Attack();
        // This wait also follows an Attack that found no point, so a tower with no road in reach
        // looks again once per timeAttack.
        co_await Seconds(timeAttack());
    }
}

void Trap_Attack::Attack() {
    const std::optional<Vec2> point = FindPoint();
    if (!point) return;
    animate_->ForceAnimation(stateAttack, Track::kAttack);
    pointThrow_ = *point;
    Require<Body>().RotateTo(pointThrow_);
}

std::optional<Vec2> Trap_Attack::FindPoint() const {
    constexpr float kScatter = 0.5f;
    std::vector<Vec2> candidates;
    for (const Vec2 point : points_) {
        // With a range of 3, a point 3.4 away still qualifies. The shift below is up to 0.5 on
        // each axis, so that trap may land about 4.1 away.
        if (Distance(point, position()) < range() + kScatter) candidates.push_back(point);
    }
    if (candidates.empty()) return std::nullopt;

    Vec2 point = Random::Pick(candidates);
    point.x += Random::Range(-kScatter, kScatter);
    point.y += Random::Range(-kScatter, kScatter);
    return point;
}

void Trap_Attack::ThrowTrap() {
    AudioManager::PlaySoundStatic("trap_throw");
    auto& trap = PoolingManager::Take<Trap>(trapSource, posAttack->position());
    trap.damager = damager();
    trap.timeLife = timeLife();
    trap.layerTarget = layerTarget;
    trap.stunData = {stunActivate(), timeStun()};
    trap.Fire(pointThrow_);
}

Damager Trap_Attack_FireDarts::damager() const {
    return Require<Trap_Attack>().damager().Scaled(data->Stats<TrapData>().ratioDamageIntrinsic5);
}

bool Trap_Attack_FireDarts::Aim() {
    const std::vector<Object*> found = FindTargets();
    targets_.assign(found.begin(), found.end());
    return !targets_.empty();
}

void Trap_Attack_FireDarts::FireDarts() const {
    for (const Ref<Object>& victim : targets_) {
        // A victim can vanish between Aim and the launch, which leaves its Ref empty.
        if (!victim) continue;
        auto& dart = PoolingManager::Take<Darts>(dartsSource, position());
        dart.damager = damager();
        dart.Fire(*victim);
    }
}

void BuildTrapTower(Object& root) {
    const TowerParts parts = BuildTower(root, TowerID::trap);
    root.Add<Body>().body = parts.body;

    auto& attack = root.Add<Trap_Attack>();
    attack.trapSource = &Templates::Get("Trap");
    attack.posAttack = parts.posAttack;
    attack.layerTarget = Layers::kPlayerTargets;

    auto& launcher = root.Add<Trap_Attack_FireDarts>();
    launcher.dartsSource = &Templates::Get("Darts");
    launcher.layerOpponent = Layers::kPlayerTargets;
}

}  // namespace hk
