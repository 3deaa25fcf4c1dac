/*
 * Takes an aiming tower from a found target to the shot. Update turns the body and re-checks the
 * target, DiscoveredTarget waits until the body points at it and starts the attack clip, and the
 * event in that clip calls Attack. Talents and hellfire come in through damager and timeAttack,
 * which are worked out anew at each call. TowerLauncher is a separate loop with its own clip and
 * timer.
 */
#include "game/combat/towers/tower_attack.h"

#include "game/battle/talents/talent.h"
#include "game/combat/core/animate.h"
#include "game/combat/towers/tower_states.h"
#include "game/combat/towers/tower_view.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kTargetCheckSeconds = 0.2f;
constexpr float kTurnRate = 5;
constexpr float kAimToleranceDegrees = 10;
constexpr float kLauncherWarmUp = 1;
constexpr float kLauncherSearchSeconds = 0.5f;

}  // namespace

void TowerTalents::Follow(Component& owner) {
    LoadTalentValues();
    EventDispatcher::AddEvent(EventID::TalentAdded, owner, [this] { LoadTalentValues(); });
}

void TowerTalents::LoadTalentValues() {
    rateCritTalent_ = Talent::GetValue(TalentID::incease_rate_crital_tower);
    percentageIncreaseDamageTalent_ = Talent::GetValue(TalentID::increase_percentage_damage_tower);
}

void TowerTalents::Apply(Damager& hit) const {
    hit.RollCrit(rateCritTalent_ + GameDatas::GetRateAdditionTalent("TowerAttack", rateCritTalent_ > 0));
    // The talent value is a percentage: 20 turns 100 damage into 120.
    if (percentageIncreaseDamageTalent_ > 0) hit.damage *= 1 + percentageIncreaseDamageTalent_ / 100;
}

void Tower_Attack::Awake() {
    Base_Attack::Awake();
    data = &Require<Tower_Data>();
    animate_ = object().GetInChildren<BaseAnimate>();
    activity_ = &Require<Tower_Activity>();
    activation_ = &Require<Tower_Activation>();
    hellFire_ = &Require<Tower_HellFire>();

    animate_->AddEventOf(stateAttack, *this, [this] {
        // The target can be lost between the start of the clip and its event, and an Attack may
        // dereference it, so the shot is dropped then.
        if (target()) Attack();
    });
    talents_.Follow(*this);
    data->onLevelChanged.Add(*this, &Tower_Attack::ReloadImediate);
}

float Tower_Attack::timeAttack() const {
    return Base_Attack::timeAttack() * hellFire_->periodFactor();
}

Damager Tower_Attack::damager() {
    // Each call rolls for a critical hit again, so code that needs one consistent hit has to keep
    // the result.
    Damager hit = Base_Attack::damager();
    talents_.Apply(hit);
    hit.damage *= hellFire_->damageFactor();
    return hit;
}

bool Tower_Attack::canAttack() const {
    return Base_Attack::canAttack() && !activity_->appear() && !activation_->IsDeactivate();
}

void Tower_Attack::Update() {
    if (!canAttack()) return;
    if (target()) {
        if (timeReloadTarget_ <= 0) {
            timeReloadTarget_ = kTargetCheckSeconds;
            // The new target may be null, so the frame ends here, before TurnToTarget reads its
            // position.
            if (!CanShoot(*target())) return SetTarget(FindTarget());
        }
        TurnToTarget();
    }
    timeReloadTarget_ -= Time::delta();
}

void Tower_Attack::TurnToTarget() {
    Transform& turret = body->transform();
    const float aim = Quaternion2D::FromToRotation({0, -1}, target()->position() - turret.position());
    // Covers a share of the angle that is left: a frame of 0.02 seconds gives 5 * 0.02, a tenth of
    // it. The turn therefore slows down near the end, and the tolerance below accepts it before it
    // is exact.
    turret.SetLocalRotation(LerpAngle(turret.localRotation(), aim, kTurnRate * Time::delta()));
    lookAtTarget_ = std::abs(DeltaAngle(turret.localRotation(), aim)) < kAimToleranceDegrees;
}

Routine Tower_Attack::DiscoveredTarget(Ref<Object> found) {
    // Also ends when the target is lost, because the body stops turning then and might never come
    // into line.
    co_await Until([this] { return lookAtTarget_ || !target(); });
    // Turning takes time, in which the target can die or leave the range, so it is checked once
    // more before the clip starts.
    if (found && CanShoot(*found)) {
        CallAttack();
        co_await Base_Attack::DiscoveredTarget(found);
    } else {
        co_await Seconds(kTargetCheckSeconds);
    }
}

void Tower_Attack::CallAttack() const {
    animate_->ForceAnimation(stateAttack, Track::kAttack, AttackTimeScale(timeAttack()));
}

bool Tower_Attack::RollPerk(float percentageIntrinsic1, float percentageIntrinsic2) const {
    return HasIntrinsic(1) && RollChance(HasIntrinsic(2) ? percentageIntrinsic2 : percentageIntrinsic1);
}

std::vector<Object*> Tower_Attack::FirstTargets(int count) const {
    std::vector<Object*> targets = FindTargets();
    if (std::ssize(targets) > count) targets.resize(count);
    return targets;
}

void TowerLauncher::Awake() {
    data = &Require<Tower_Data>();
    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEventOf(stateAction, *this, [this] { Launch(); });
    animate_->skeleton().ShowSlot(slot_, activate());
}

void TowerLauncher::OnObjectInited() {
    if (activate()) StartRoutine(IELaunch());
}

Routine TowerLauncher::IELaunch() {
    co_await Seconds(kLauncherWarmUp);
    for (;;) {
        const bool aimed = Aim();
        if (aimed) Attack();
        // After a failed search the next try comes in half a second instead of a full reload, so
        // the launcher reacts soon once there is something to aim at.
        co_await Seconds(aimed ? timeReload() : kLauncherSearchSeconds);
    }
}

void TowerLauncher::Attack() const {
    animate_->ForceAnimation(stateAction, Track::kAction);
}

}  // namespace hk
