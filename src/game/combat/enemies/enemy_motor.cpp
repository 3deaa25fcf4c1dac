/*
 * Moves an enemy along its lane and decides when it stands still. `PathMovement` does the walking
 * and asks `speed` for its pace through a callback, so a pause, a fight or a wait needs no call to
 * stop it.
 */
#include "game/combat/enemies/enemy_motor.h"

#include "game/combat/core/attack.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_display.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

void Enemy_WaitingAttack::RemoveTarget(Object& target) {
    // A target that is not in the list is ignored.
    if (const auto found = std::ranges::find(targets_, &target); found != targets_.end())
        targets_.erase(found);
}

void Enemy_Motor::Awake() {
    Base_Motor::Awake();
    pathMovement_ = &Require<PathMovement>();
    waitingAttack_ = Get<Enemy_WaitingAttack>();
    attack_ = &Require<Base_Attack>();
    pathMovement_->Speed = [this] { return speed(); };
    pathMovement_->onNext.Add(Require<Body>(), &Body::RotateTo);
    // The fallen walk no more: their speed is nothing until the pool sets them on a path again.
    Require<Base_TakeDamager>().onKnockedDown.Add(*pathMovement_, &PathMovement::Stop);
}

void Enemy_Motor::SetPath(const PathLanes& lanes, int laneIndex, float startDistance) {
    // Brings wider enemies in front of narrower ones.
    constexpr float kDepthPerWidth = -0.001f;

    // Only the address is kept, so the lanes must outlive their use here.
    path_ = &lanes;
    laneIndex_ = laneIndex;
    // A box 2 wide lies at -0.002, in front of one 1 wide at -0.001.
    transform().SetLocalZ(kDepthPerWidth * Require<BoxCollider>().size().x);
    pathMovement_->SetPath(lanes.at(laneIndex), startDistance);
}

Vec2 Enemy_Motor::GetPositionAtDistance(float distance) const {
    return GameExtension::GetPositionAtDistance(pathMovement_->points(), distance);
}

float Enemy_Motor::speed() const {
    if (pause || attack_->target() || (waitingAttack_ && waitingAttack_->IsWaiting())) return 0;
    // A negative speed sends the enchanted back along the lane they came by.
    return affect->IsEnchanted() ? -Base_Motor::speed() : Base_Motor::speed();
}

}  // namespace hk
