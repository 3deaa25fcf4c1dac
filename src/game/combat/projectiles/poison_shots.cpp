/*
 * Poisons whatever a thrown flask hits, and can leave a cloud that slows and drains those standing
 * in it. A homing flight ends in PolluteBall::Action, which drops the cloud first and then hands a
 * strengthened copy of its damager to a component on the victim. Cloud and victim each run a
 * routine that ticks, waits and ticks again. Pooled objects carry old values, so the fields are
 * filled in before the call that starts them.
 */
#include "game/combat/projectiles/poison_shots.h"

#include "engine/animation/animator.h"
#include "game/combat/effects/effects.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

constexpr float kBallSpeed = 6;
constexpr float kSpinSpeed = -1000;
constexpr float kCloudSlow = 0.5f;
constexpr float kPoisonTick = 1;

/// 0 for a target without stats of its own, such as a part of the golem.
float FullHp(const Object& target) {
    const auto* data = target.Get<Base_Data>();
    return data ? data->hpMax() : 0;
}

void BuildPolluteBall(Object& root) {
    auto& ball = root.Add<PolluteBall>();
    // Only the picture is kept for spinning: the root is turned by the homing flight, and the
    // trail hangs on the root.
    ball.body = BuildHomingShot(ball, {"field/tower_shots/flask", kBallSpeed, "PoisonSplash", "PoisonTrail"});
    ball.poisonSource = &Templates::Get("PollutePoison");
}

void BuildCloud(Object& root) {
    constexpr float kFadeSeconds = 0.25f;
    root.Add<PollutePoison>();
    Object& body = AddShotSprite(root, "sludge", DrawOrder::kDecal).object();
    AddEffect(body, "PoisonFumes");

    auto& anim = root.Add<Animator>();
    // Scales the body alone, because the root's scale holds the range. At range 2 the body's 0.2
    // shows as 0.4 and grows to 2.
    anim.AddState("appear", kFadeSeconds).Scale(body, {{0, 0.2f, Ease::back}, {kFadeSeconds, 1}});
    anim.AddState("disappear", kFadeSeconds)
        .Scale(body, {{0, 1, Ease::in}, {kFadeSeconds, 0}})
        .Event(kFadeSeconds, [&root] { root.SetActive(false); });
}

}  // namespace

void PolluteBall::Update() {
    Transform& picture = body->transform();
    picture.SetLocalRotation(picture.localRotation() + kSpinSpeed * Time::delta());
}

void PolluteBall::Action(Object& target) {
    AudioManager::PlaySoundStatic("pollute_ball_broken");
    // Comes before the check for life, so a flask that reaches a dead target still leaves its
    // cloud.
    if (canSlow) LeaveCloud();

    const auto* life = target.Get<IData>();
    if (life && !life->isLife()) return;
    // The share goes into a copy, leaving the ball's own damager as it was. Damage 5, ratio 0.02
    // and 200 full hit points give 9 a tick.
    Damager poison = damager.Clone();
    poison.damage += FullHp(target) * ratioDamageWithMaxHp;
    PollutePoisonObject::Force(target, poison, timePoison);
}

void PolluteBall::LeaveCloud() const {
    auto& cloud = PoolingManager::Take<PollutePoison>(poisonSource, position());
    cloud.layerOpponent = slowStruct.layerTarget;
    cloud.range = slowStruct.range;
    cloud.time = slowStruct.time;
    cloud.ratioDamageWithMaxHp = slowStruct.ratioDamageWithMaxHp;
    cloud.Action();
}

void PollutePoison::Action() {
    transform().SetLocalScale(range);
    StartRoutine(IEAction());
}

Routine PollutePoison::IEAction() {
    // The first tick comes at once: a time of 3 with a loop of 1 ticks at 0, 1 and 2, and the
    // cloud starts to vanish at 3. `timeLoop` must be above zero, or `elapsed` would never reach
    // `time`.
    for (float elapsed = 0; elapsed < time; elapsed += timeLoop) {
        TakeDamage();
        co_await Seconds(timeLoop);
    }
    // The event at the end of this state switches the cloud off.
    Require<Animator>().Play("disappear");
}

void PollutePoison::TakeDamage() {
    for (Object* target : FindTargets()) {
        const auto* drained = target->Get<Enemy_Data>();
        Hit(*target, {drained ? ratioDamageWithMaxHp * drained->hpMax() : 0, this});
        // Lasts one loop, so the next tick renews it for those still inside and it runs out for
        // those who left.
        ApplyStatus(*target, &ISlow::Slow, timeLoop, kCloudSlow);
    }
}

void PollutePoisonObject::Force(Object& target, const Damager& damager, float time) {
    // One component serves all poisons of a victim, but each call starts another routine. Running
    // routines read the shared fields afresh: a ball of 2 followed by one of 3 makes both tick for
    // 3, together 6 a second.
    auto& poison = target.GetOrAdd<PollutePoisonObject>();
    poison.damager_ = damager;
    poison.time_ = time;
    poison.StartRoutine(poison.IEPoison());
}

Routine PollutePoisonObject::IEPoison() {
    SetCount(count_ + 1);
    for (float elapsed = 0; elapsed < time_; elapsed += kPoisonTick) {
        TakeDamage();
        co_await Seconds(kPoisonTick);
    }
    SetCount(count_ - 1);
}

void PollutePoisonObject::SetCount(int count) {
    // Compares the old count with the new, so `count_` must be stored last. Going from 0 to 1
    // takes the effect, 1 to 2 keeps it, and a return to 0 releases it.
    if (count_ == 0 && count > 0) poisonObj_ = PoolingManager::GetObjectPooled("PoisonEnemy", object());
    if (count == 0) ReleaseEffect(poisonObj_);
    count_ = count;
}

void RegisterPoisonShotTemplates() {
    Templates::Add("PolluteBall", BuildPolluteBall);
    Templates::Add("PollutePoison", BuildCloud);
}

}  // namespace hk
