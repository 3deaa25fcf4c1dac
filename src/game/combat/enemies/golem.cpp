/*
 * Runs the golem from its hiding to its collapse. A wave event starts one routine that raises it
 * and then calls Attack over and over. Attack asks the sibling skills which of them can act, which
 * also makes them store their targets, and starts one at random; the clip's event later strikes
 * the stored targets. The GolemElement zones pass hits to the receiver above them, and its
 * knock-down starts the routine of Golem_Destroyed.
 */
#include "game/combat/enemies/golem.h"

#include "engine/physics/physics.h"
#include "game/battle/camera/camera_moves.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

void Golem::Awake() {
    constexpr float kShake = 0.3f;

    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEventOf(stateAppear, *this, [] { Camera_Vibrate::Vibrate(kShake); });
    object().SetActive(false);
    // The golem has just switched itself off, so the event is what brings it back.
    EventDispatcher::AddEvent(EventID::WaveDelayChanged, *this, &Golem::OnWaveChanged);
}

void Golem::OnWaveChanged() {
    // The wave must match exactly. The second test ignores further events while the golem is up,
    // which would otherwise start a second attack loop.
    if (GamePlay_Data::Wave() != waveAction || object().activeSelf()) return;
    object().SetActive(true);
    StartRoutine(IEAction());
}

Routine Golem::IEAction() {
    constexpr float kWaking = 3;
    constexpr int kLeastRest = 5;
    constexpr int kMostRest = 14;
    constexpr int kRetry = 1;

    const float rising = animate_->SetAnimation(stateAppear, Track::kBase, false).duration();
    AudioManager::PlaySoundStatic("golem_appear");
    PoolingManager::GetObjectPooled("LandCrack", position());
    co_await Seconds(rising);
    animate_->SetAnimation(stateIdle, Track::kBase, true);
    co_await Seconds(kWaking);
    // Comes after the rise and the waking pause, but before the loop, so that the first Attack
    // meets an initialised object.
    Require<ObjectInit>().InitObject();
    for (;;) {
        // The upper bound is exclusive, hence the + 1: a rest lasts 5 to 14 whole seconds. If
        // nothing could be done, it asks again after one second, and a dead golem keeps getting
        // that answer.
        const int rest = Attack() ? Random::Range(kLeastRest, kMostRest + 1) : kRetry;
        co_await Seconds(static_cast<float>(rest));
    }
}

bool Golem::Attack() const {
    if (!Require<Base_Data>().isLife()) return false;
    auto skills = object().GetAll<IGolemSkill>();
    // CanAction does more than answer: it refreshes the target list of each skill, including those
    // that are not picked.
    std::erase_if(skills, [](IGolemSkill* skill) { return !skill->CanAction(); });
    if (skills.empty()) return false;
    Random::Pick(skills)->Action();
    return true;
}

// Binds to the clip named by stateAction, so that name has to be set before this runs.
void GolemSkill::Awake() {
    object().GetInChildren<BaseAnimate>()->AddEventOf(stateAction, *this, [this] { OnEvent(); });
}

bool GolemSkill::CanAction() {
    const auto found = FindTargets();
    // Replaces the list of the last attempt. The entries are Refs, since a target may be gone by
    // the time the clip reaches its event.
    targets.assign(found.begin(), found.end());
    return !targets.empty();
}

void GolemSkill::Action() {
    object().GetInChildren<BaseAnimate>()->ForceAnimation(stateAction, Track::kAttack);
    AudioManager::PlaySoundStatic("golem_attack");
}

// Units have no TowerPoint and pass; a tower point passes only while it isn't free.
bool Golem_Ghost::AcceptTargetCondition(Object& target) const {
    const auto* point = target.Get<TowerPoint>();
    return !point || !point->free();
}

void Golem_Ghost::OnEvent() {
    // Drops targets that vanished between the choice and the event, so that the picks below
    // dereference only live ones.
    std::erase(targets, nullptr);
    for (int thrown = 0; thrown < maxAttack && !targets.empty(); ++thrown) {
        auto& ball = PoolingManager::Take<GhostBallGolem>(ballSource, posAttack->position());
        ball.layerOpponent = layerOpponent;
        ball.damager = damager();
        ball.timeDeactive = timeDeactive;
        const auto picked = targets.begin() + Random::Range(0, static_cast<int>(targets.size()));
        ball.Fire(**picked);
        // Each target gets one ball at most: two targets and a maxAttack of 3 make two balls.
        targets.erase(picked);
    }
}

void Golem_Smash::OnEvent() {
    constexpr float kShake = 0.5f;

    // These are the targets found when the clip began, so a unit that has since walked off is
    // still hit, and one that has since arrived is not.
    for (Object* target : targets) {
        if (!target) continue;
        Hit(*target, damager());
        ApplyStatus(*target, &IStun::Stun, timeStun);
        if (auto* point = target->Get<TowerPoint>()) point->Deactivate(timeStun, "TowerDeactivate_Stun");
    }
    PoolingManager::GetObjectPooled("LandCrack", posAttack->position());
    Camera_Vibrate::Vibrate(kShake);
    AudioManager::PlaySoundStatic("explosive");
    rangeObj->SetActive(true);
}

// Reads the position once and doesn't follow the target. The ball is shown again here because
// Explode hid it after an earlier flight.
void GhostBallGolem::Fire(const Object& target) {
    transform().SetLocalZ(0);
    ballObj->SetActive(true);
    ballObj->transform().SetUp(target.position() - position());
    Require<PointerMovement>().SetPoint(target.position(), [this] { Explode(); });
}

void GhostBallGolem::Explode() {
    constexpr float kLinger = 2;
    constexpr float kOutOfSight = -1000;

    // Searches afresh around the landing point, so whoever stands there is hit, whether or not the
    // ball was thrown at them.
    for (Object* target : FindTargets()) {
        Hit(*target, damager);
        if (auto* point = target->Get<TowerPoint>()) point->Deactivate(timeDeactive, "TowerDeactivate_Smoke");
    }
    PoolingManager::GetObjectPooled(explosiveSource, position());
    ballObj->SetActive(false);
    GameExtension::SetOff(object(), kLinger, kOutOfSight);
}

// Asks for the Base_ classes and not for the interfaces, which this zone implements itself, so it
// can't find itself.
void GolemElement::Awake() {
    takeDamager_ = object().GetInParent<Base_TakeDamager>();
    data_ = object().GetInParent<Base_Data>();
}

void GolemElement::TakeDamage(const Damager& damager) {
    takeDamager_->TakeDamage(damager);
    PoolingManager::GetObjectPooled("BloodHit", position());
}

void Golem_Destroyed::Awake() {
    Require<Base_TakeDamager>().onKnockedDown.Add(*this, [this] { StartRoutine(IEDie()); });
}

Routine Golem_Destroyed::IEDie() {
    PoolingManager::GetObjectPooled(explosiveSource, posExplosive->position());
    Camera_Vibrate::Vibrate(kCollapse);
    // Pausing and releasing frame the wait; without the second call the enemies would go on
    // standing.
    PauseEnemy(true);
    co_await Seconds(kCollapse);
    PauseEnemy(false);
    AudioManager::PlaySoundStatic("golem_die");
    const BaseAnimate& animate = *object().GetInChildren<BaseAnimate>();
    animate.SetAnimation(stateDie, Track::kDeath, false);
    // The death clip has its own track, so the other three are cleared to keep their poses out of
    // it.
    for (const int track : {Track::kBase, Track::kAttack, Track::kAction}) animate.ClearTrack(track);
}

void Golem_Destroyed::PauseEnemy(bool value) const {
    constexpr float kWholeField = 20;

    for (const Collider* each : Physics::OverlapCircle({0, 0}, kWholeField, layerEnemy)) {
        // A collider without an Enemy_Motor, like the golem's own zones, is passed over.
        if (auto* motor = each->Get<Enemy_Motor>()) motor->pause = value;
    }
}

}  // namespace hk
