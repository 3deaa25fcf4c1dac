/*
 * Carries an enemy's attack from the choice of a target to the blow. `DiscoveredTarget` starts a
 * clip chosen by `GetStateAttack`, the clip's event calls `Strike`, and `Strike` hands the current
 * target to the `TakeDamage` of the subclass. Dropping the target clears the attack track, and the
 * knock-down stops the routines.
 */
#include "game/combat/enemies/enemy_attack.h"

#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/projectiles/arrow.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

void Enemy_Attack::Awake() {
    Character_Attack::Awake();
    animate = object().GetInChildren<BaseAnimate>();
    animate->AddEvent(*this, [this](const TrackEntry& entry, const AnimationEvent&) {
        // Events of other clips reach this handler too, so the clip's name decides whether a blow
        // falls.
        if (std::ranges::count(stateAttacks, entry.name()) > 0) Strike();
    });
    // The fallen fight no more, nor finish a swing begun in the frame they fell; the pool starts them again.
    Require<Base_TakeDamager>().onKnockedDown.Add(*this, &Component::StopAllRoutines);
}

bool Enemy_Attack::AcceptTarget(Object& target) const {
    if (!Character_Attack::AcceptTarget(target)) return false;
    const auto* theirs = target.Get<Base_Attack>();
    return affect->IsEnchanted() || !theirs || theirs->target() == &object();
}

void Enemy_Attack::ResetTarget() {
    Character_Attack::ResetTarget();
    animate->ClearTrack(Track::kAttack);
}

Routine Enemy_Attack::DiscoveredTarget(Ref<Object> target) {
    co_await NextFrame();
    // The target may have gone during the frame just waited.
    if (!target) co_return;
    animate->ForceAnimation(GetStateAttack(*target), Track::kAttack, AttackTimeScale(timeAttack()));
    Require<Body>().RotateTo(target->position());
    co_await Character_Attack::DiscoveredTarget(target);
}

const std::string& Enemy_Attack::GetStateAttack(Object& /*target*/) {
    return Random::Pick(stateAttacks);
}

void Enemy_Attack::Strike() {
    // The event comes well after the swing began, so both the target and the attacker's own life
    // are checked again here.
    if (target() && base_Data->isLife()) TakeDamage(*target());
}

void Enemy_Attack_Melee::TakeDamage(Object& target) {
    static constexpr const char* kSounds[] = {"sword2", "sword3"};

    Hit(target, damager());
    AudioManager::PlaySoundStatic(Random::Pick(kSounds));
}

void Enemy_Attack_Arrow::TakeDamage(Object& target) {
    auto& arrow = PoolingManager::Take<Arrow>(arrowSource, posFire->position());
    // Set before the shot leaves, so that the pooled arrow carries this shooter's damage.
    arrow.damager = damager();
    arrow.Fire(target);
}

void Boros_Attack::Awake() {
    Enemy_Attack::Awake();
    animate->AddEventOf(stateGnaw, *this, [this] { Strike(); });
}

const std::string& Boros_Attack::GetStateAttack(Object& target) {
    const auto* prey = target.Get<Base_Data>();
    // With a damage of 30, a target at 20 hit points is gnawed, while one at 45, or one without
    // `Base_Data`, gets a clip from `stateAttacks`.
    return prey && prey->hpCurrent() < damager().damage ? stateGnaw : Enemy_Attack::GetStateAttack(target);
}

void Boros_Attack::TakeDamage(Object& target) {
    Hit(target, damager());
    AudioManager::PlaySoundStatic("punch");
}

}  // namespace hk
