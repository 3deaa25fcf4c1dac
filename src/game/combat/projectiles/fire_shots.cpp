/*
 * Sets up the fire ball, a homing shot that also burns, and the lava pool. The pool's routine
 * deals damage tick by tick, then plays the state whose last event switches the pool off.
 */
#include "game/combat/projectiles/fire_shots.h"

#include "engine/animation/animator.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/draw_order.h"

namespace hk {
namespace {

constexpr float kFireBallSpeed = 7.5f;

void BuildLava(Object& root) {
    constexpr float kFadeSeconds = 0.35f;
    root.Add<Lava>();
    SpriteRenderer& pool = AddShotSprite(root, "lava", DrawOrder::kDecal);
    Object& body = pool.object();
    AddEffect(body, "LavaBubbles");

    auto& anim = root.Add<Animator>();
    anim.AddState("appear", 0.25f).Scale(body, {{0, 0.2f, Ease::back}, {0.25f, 1}}).Then("idle");
    anim.AddState("idle", 1).Scale(body, {{0, 1}, {0.5f, 1.04f}, {1, 1}}).Loop();
    anim.AddState("disappear", kFadeSeconds)
        .Scale(body, {{0, 1, Ease::in}, {kFadeSeconds, 0}})
        .Event(kFadeSeconds, [&root] { root.SetActive(false); });
}

}  // namespace

void FireBall::Arrive(Object& target) {
    Hit(target, damager);
    ApplyStatus(target, &IBurn::Burn, "fire_ball_fire_tower", damageBurn, timeBurn);
}

Routine Lava::IEAction() {
    // The first hit lands at once: with `time` 1 and `timeLoop` 0.25, ticks 0 to 3 hit and tick 4
    // ends the loop, as 4 * 0.25 is not below 1. `timeLoop` must be above 0 for a positive `time`
    // to run out.
    for (int tick = 0; static_cast<float>(tick) * timeLoop < time; ++tick) {
        TakeDamage();
        co_await Seconds(timeLoop);
    }
    Require<Animator>().Play("disappear");
}

void RegisterFireShotTemplates() {
    Templates::Add("FireBall", [](Object& root) {
        BuildHomingShot(root.Add<FireBall>(),
                        {"field/tower_shots/fire_ball", kFireBallSpeed, "FireHit", "FireTrail"});
    });
    Templates::Add("Lava", BuildLava);
}

}  // namespace hk
