/*
 * Carries out Mista's two actions, the lobbed ball and the grabbing claw. Each refuses to start
 * while the other plays, and each starts a clip whose event calls Fire. The ball rides a curve on
 * its own PathMovement and summons its pack on arrival, without asking Mista for anything more.
 * The claw is moved frame by frame by a routine that it runs itself.
 */
#include "game/combat/enemies/mista.h"

#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/enemies/summon.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/motion/bezier.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

bool Mista_Spawner::canAction() const {
    return EnemyAction::canAction() && !Require<Mista_HandAttack>().action();
}

Routine Mista_Spawner::IEAction() {
    constexpr Span kPause{6, 14};
    return IEAfterPause(kPause, [this] { Attack(); });
}

void Mista_Spawner::Fire() const {
    constexpr float kAhead = 10;

    const auto& motor = Require<Enemy_Motor>();
    auto& ball = PoolingManager::Take<MistaBallSpawner>(ballSource, posAttack->position());
    // Has to come before Fire, which reads the ball's up axis to shape the curve.
    ball.transform().SetUp(-posAttack->transform().up());
    ball.dataSpawn = dataSpawn;
    ball.Fire(motor.path(), motor.distanceCurrent() + kAhead);
    AudioManager::PlaySoundStatic("mista_throw");
}

void MistaBallSpawner::Awake() {
    constexpr float kSpeed = 5;

    auto& movement = Require<PathMovement>();
    movement.Speed = [] { return kSpeed; };
    movement.onNext.Add(*this, [this](Vec2 next) { transform().SetUp(next - position()); });
}

void MistaBallSpawner::Fire(const PathLanes& lanes, float startDistance) {
    constexpr float kShort = 2;
    constexpr float kLob = 10;

    // With Mista at distance 12, startDistance is 22 and the ball lands at 20 on the first lane,
    // so the pack walks forwards to join its lanes.
    const Vec2 landing = GameExtension::GetPositionAtDistance(lanes.front(), startDistance - kShort);
    const auto curve =
        Bezier::GetBezier({position(), position() + kLob * transform().up(), landing}, Bezier::kJump);
    // The lanes are captured by reference and used only on landing, so they have to outlive the
    // flight.
    Require<PathMovement>().SetPath(
        curve, 0, [this, &lanes, startDistance, landing] { Spawn(lanes, startDistance, landing); });
}

void MistaBallSpawner::Spawn(const PathLanes& lanes, float startDistance, Vec2 landing) const {
    constexpr float kScatter = 0.5f;
    constexpr int kLanes = 3;

    for (int i = 0; i < countSpawn; ++i) {
        const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
        // The upper bound is exclusive, so the lane is 0, 1 or 2, and the path needs at least
        // three lanes.
        SummonEnemy(dataSpawn, landing + scatter, {&lanes, Random::Range(0, kLanes), startDistance});
    }
    PoolingManager::GetObjectPooled(explosiveSource, position());
    AudioManager::PlaySoundStatic("spider_hatch");
    object().SetActive(false);
}

void MistaHand::Fire(Object& target) {
    transform().SetUp(position() - target.position());
    object().SetActive(true);
    // Drops a grab that is still under way, so that two routines never pull at the claw.
    StopAllRoutines();
    StartRoutine(IEAttack(target));
}

// Takes a Ref by value, because the routine outlives the call and the target may vanish between
// frames.
Routine MistaHand::IEAttack(Ref<Object> target) {
    constexpr float kGrip = 0.2f;
    constexpr float kSlowest = 0.5f;

    // At least 0.2, so that the division below never meets zero.
    const float reach = std::max(Distance(position(), target->position()), kGrip);
    transform().SetPosition(root->position());
    while (target && Distance(position(), target->position()) > kGrip) {
        // Slows as it closes in, down to half speed. With a reach of 6, a distance of 6 gives the
        // full 20 a second, and 3 or less gives 10.
        const float pace = std::max(Distance(position(), target->position()) / reach, kSlowest);
        transform().SetPosition(MoveTowards(position(), target->position(), pace * speed * Time::delta()));
        co_await NextFrame();
    }

    // A target that has gone takes no hit, but the effect, the sound and the way back still
    // follow.
    if (target) Hit(*target, damager);
    PoolingManager::GetObjectPooled("BloodHit", position());
    AudioManager::PlaySoundStatic("punch");

    for (;;) {
        // Reads the shoulder anew in each frame, as Mista may move meanwhile. The exact comparison
        // below works because MoveTowards stops on its goal and doesn't overshoot.
        const Vec2 next = MoveTowards(position(), root->position(), speed * Time::delta());
        transform().SetPosition(next);
        if (next == root->position()) break;
        co_await NextFrame();
    }
    object().SetActive(false);
}

void Mista_HandAttack::Awake() {
    EnemyAction::Awake();
    // Hides the claw as soon as Mista is knocked down, even in the middle of a grab.
    Require<Base_TakeDamager>().onKnockedDown.Add(*mistaHand, &MistaHand::CancelAttack);
}

bool Mista_HandAttack::canAction() const {
    return EnemyAction::canAction() && !Require<Mista_Spawner>().action();
}

Routine Mista_HandAttack::IEAction() {
    constexpr Span kRest{5, 14};
    return IEWhenTargets(kRest, [this] { return Attack(); });
}

// Keeps the target for Fire, which comes with the clip's event. False means that nobody is in
// range and no clip was started.
bool Mista_HandAttack::Attack() {
    target_ = search->FindTarget();
    if (!target_) return false;
    Require<Body>().RotateTo(target_->position());
    Play();
    return true;
}

void Mista_HandAttack::Fire() {
    constexpr float kDamageFactor = 3;

    // The target may have vanished since the clip began.
    if (!target_) return;
    // Reads the damage at the moment of firing: a current value of 40 makes a hit of 120.
    mistaHand->damager = {kDamageFactor * Require<Base_Data>().currentData().As<AttackData>().damage, this};
    mistaHand->Fire(*target_);
}

}  // namespace hk
