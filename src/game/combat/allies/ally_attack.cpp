/*
 * Takes an ally from finding a target to the blow. DiscoveredTarget sends the motor to
 * PlaceToFight and calls CallAttack at the end of the walk; the events of the clip come back
 * through OnEvent, where a subclass can use Strike. SetTarget keeps the enemy's list of melee
 * attackers in step with the ally's own target, and IgnoreTarget walks it back to `pStand_`.
 */
#include "game/combat/allies/ally_attack.h"

#include <algorithm>

#include "game/combat/allies/ally_motor.h"
#include "game/combat/allies/evolution.h"
#include "game/combat/core/target_catcher.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/foundation/audio/audio_manager.h"

namespace hk {
namespace {

float HalfWidth(const Object& unit) {
    return unit.Require<BoxCollider>().size().x / 2;
}

Enemy_WaitingAttack* HoldersOf(const Object* enemy) {
    return enemy ? enemy->Get<Enemy_WaitingAttack>() : nullptr;
}

}  // namespace

void Ally_Attack::Awake() {
    Character_Attack::Awake();
    motor_ = &Require<Ally_Motor>();
    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEvent(*this, [this](const TrackEntry& entry, const AnimationEvent&) { OnEvent(entry); });
}

void Ally_Attack::OnObjectInited() {
    Character_Attack::OnObjectInited();
    // The stand point is wherever the ally is at this moment, so it has to be placed before it is
    // inited.
    SetPosStand(position());
}

void Ally_Attack::SetPosStand(Vec2 point) {
    pStand_ = point;
    posStandChanged(point);
}

bool Ally_Attack::AcceptTargetCondition(Object& target) const {
    if (&target == TargetSelected::target) return true;
    const auto* theirs = target.Get<Base_Attack>();
    return !theirs || !theirs->target() || theirs->target() == &object();
}

Damager Ally_Attack::damager() {
    Damager hit = Character_Attack::damager();
    const auto* evolution = Get<Ally_Evolution>();
    // Scales the copy made for this blow, so the ally's own stats stay as they are.
    if (evolution && evolution->IsEvolutuion()) hit.damage *= Ally_Evolution::kDamageFactor;
    return hit;
}

bool Ally_Attack::canAttack() const {
    return Character_Attack::canAttack() && !motor_->moving();
}

void Ally_Attack::SetTarget(Object* value) {
    if (melee()) {
        if (auto* next = HoldersOf(value)) next->AddTarget(object());
        // `target()` is still the old enemy here; after the base call it could no longer be
        // released.
        if (auto* previous = HoldersOf(target())) previous->RemoveTarget(object());
    }
    Character_Attack::SetTarget(value);
}

void Ally_Attack::ResetTarget() {
    SetTarget(nullptr);
    // Stops a clip that is half played, so that its event deals no blow after the target is gone.
    animate_->ClearTrack(Track::kAttack);
}

void Ally_Attack::IgnoreTarget() {
    motor_->SetDestination(pStand_);
}

Routine Ally_Attack::DiscoveredTarget(Ref<Object> target) {
    // Set before the order to walk, in case the motor reports the end of the walk at once.
    approaching_ = true;
    motor_->SetDestination(PlaceToFight(*target), [this, target](bool /*reached*/) {
        approaching_ = false;
        // The target may have gone during the walk.
        if (!target) return;
        CallAttack(*target);
        Require<Body>().RotateTo(target->position());
    });
    // A change of target also ends the wait, even if the walk goes on.
    co_await Until([&] { return !approaching_ || this->target() != target; });
    co_await Character_Attack::DiscoveredTarget(target);
}

Vec2 Ally_Attack::PlaceToFight(const Object& target) const {
    const Vec2 away = position() - target.position();
    const float touch = HalfWidth(object()) + HalfWidth(target);
    // Stops at the edge of the range, but no closer than the two bodies touching. With `touch` 0.6
    // and range 3, an ally 5 away stops at 3 and one 2 away stays put; with range 0.5 it stops at
    // 0.6.
    return target.position() + Normalized(away) * std::max(touch, std::min(Length(away), Range()));
}

void Ally_Attack::PlayAttack(std::string_view clip, int track) const {
    animate_->ForceAnimation(clip, track, AttackTimeScale(timeAttack()));
}

bool Ally_Attack::IsOrdinaryAttack(const TrackEntry& entry) const {
    return std::ranges::find(stateAttacks, entry.name()) != stateAttacks.end();
}

void Ally_Attack::Strike(Object* victim) {
    if (auto* damageable = victim ? victim->Get<IDamageable>() : nullptr) damageable->TakeDamage(damager());
}

void PlaySwordSound() {
    static constexpr const char* kClashes[] = {"sword1", "sword2", "sword3"};
    AudioManager::PlaySoundStatic(Random::Pick(kClashes));
}

}  // namespace hk
