/*
 * Drives a shell that bursts at a fixed point and a rocket that chases a moving target. Both hand
 * their motion to a mover component and burst in a callback that they gave it. The burst hurts
 * what is in range, plays the sound and takes a blast effect from the pool. The shell then
 * switches itself off at once, while the rocket hides its body and stays on for a while.
 */
#include "game/combat/projectiles/cannon_shots.h"

#include "game/combat/core/unit_data.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kSpentRocketSeconds = 2;
constexpr float kHiddenDepth = -1000;

/// Anywhere on the target's box, so that a volley does not fly as one.
Vec2 AimOffset(const Object& target) {
    const auto* box = target.Get<BoxCollider>();
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-1.0f, 1.0f);
    // With a box of size (1, 2), rolls of 0.5 and -1 give (0.25, -1); without a box there is no
    // offset.
    return box ? Vec2{x, y} * box->size() / 2.0f : Vec2{0, 0};
}

void BuildShell(Object& root) {
    constexpr float kSpeed = 5.5f;
    constexpr float kArcHeight = 0.6f;
    constexpr float kSwell = 0.5f;
    root.Add<Cannon>().explosiveSource = &Templates::Get("Explosion");
    AddShotSprite(root, "shell", DrawOrder::kShadow).paint.tint = kBlack.WithAlpha(0.25f);
    Object& ball = root.AddChild("Ball");
    AddEffect(ball, "SmokeTrail");
    AddShotSprite(ball, "shell", DrawOrder::kEffect);

    auto& movement = root.Add<PointerMovement>();
    movement.speed = kSpeed;
    // The shell travels straight, as its shadow shows; only its picture arcs.
    movement.progress = [&ball](float share) {
        // A parabola that is 0 at both ends and 1 halfway: at a share of 0.5 the ball is 0.6 up
        // and 1.5 times its size, at 0.25 it is 0.45 up and 1.375 times.
        const float height = 4 * share * (1 - share);
        ball.transform().SetLocalPosition({0, height * kArcHeight});
        ball.transform().SetLocalScale(1 + height * kSwell);
    };
}

void BuildRocket(Object& root) {
    constexpr Vec2 kNozzle{0, -0.28f};
    auto& chase = root.Add<ChaseMovement>();
    chase.speedMove = 6.5f;
    chase.speedRotate = 300;
    chase.timeDelayRotate = 0.15f;

    auto& rocket = root.Add<Rocket>();
    rocket.efxSource = &Templates::Get("Explosion");
    AddEffect(root, "RocketTrail").transform().SetLocalPosition(kNozzle);
    rocket.bodyObj = AddShotSprite(root, "rocket", DrawOrder::kEffect).object();
}

}  // namespace

void Cannon::Fire(const Object& target) {
    // The position is read once, so the target can walk away from the burst.
    Require<PointerMovement>().SetPoint(target.position(), [this] { Explode(); });
}

void Cannon::Explode() {
    HitAll(stunData);
    AudioManager::PlaySoundStatic("explosive");
    PoolingManager::GetObjectPooled(explosiveSource, position());
    object().SetActive(false);
}

void Rocket::Fire(Object* target) {
    bodyObj->SetActive(true);
    // Also without a target, or a rocket that has burst before would still be hidden.
    transform().SetLocalZ((target ? target->transform().z() : 0) - 1);

    auto& chase = Require<ChaseMovement>();
    chase.target = target;
    chase.onSuccess = chase.onTimeOut = [this] { Explosive(); };
    // Cleared first, because a launch without a target sets neither and would keep those of the
    // previous one.
    chase.condition = nullptr;
    chase.onFail = nullptr;
    if (target) {
        chase.offset = AimOffset(*target);
        // Visibility is tested once, at launch, while life is asked anew on each call. A target
        // whose `Base_Data` is missing counts as alive.
        chase.condition = [seen = IsVisible(*target), data = Ref<Base_Data>(target->Get<Base_Data>())] {
            return seen && (!data || data->isLife());
        };
        chase.onFail = [this] { Fire(findNewTarget ? findNewTarget() : nullptr); };
    }
    chase.Move();
}

void Rocket::Explosive() {
    HitAll();
    DestroyRocket();
    AudioManager::PlaySoundStatic("explosive");
}

void Rocket::DestroyRocket() {
    if (Object* blast = PoolingManager::GetObjectPooled(efxSource, position())) {
        // The effect's own size stands for a radius of 1.35, so a range of 2.7 doubles it.
        blast->transform().SetLocalScale(range / Cannon::kBlastRadius);
    }
    bodyObj->SetActive(false);
    GameExtension::SetOff(object(), kSpentRocketSeconds, kHiddenDepth);
}

void RegisterCannonShotTemplates() {
    Templates::Add("Cannon", BuildShell);
    Templates::Add("Rocket", BuildRocket);
}

}  // namespace hk
