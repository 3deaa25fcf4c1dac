/*
 * Builds the objects that enemies shoot, throw and leave behind, and the ripples that mark an
 * action's reach. `RegisterEnemyEffects` files a builder under each name, and other code then asks
 * for the template by that name. The builders put together colliders, movers, clips and behaviour,
 * while `AddRing` and `AddShout` add a child straight to an object that exists already.
 */
#include "game/combat/enemies/enemy_effects.h"

#include "engine/scene/lifetime.h"
#include "game/combat/core/clip_effect.h"
#include "game/combat/effects/effects.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/golem.h"
#include "game/combat/enemies/mista.h"
#include "game/combat/enemies/summoners.h"
#include "game/combat/projectiles/arrow.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"

namespace hk {
namespace {

Object& AddRipple(Object& parent, std::string_view rig, int order, float radius, Color color) {
    Object& ripple = parent.AddChild("Range");
    AddClipEffect(ripple, rig, order).paint.tint = color;
    // The radius serves as the scale, so the rig has to be drawn with a radius of one unit: a
    // radius of 3 shows it three times as large.
    ripple.transform().SetLocalScale(radius);
    // Starts hidden, and its owner switches it on for each showing, as `EnemyAction` does with
    // `rangeObj`.
    ripple.SetActive(false);
    return ripple;
}

void AddBurst(std::string name, const char* rig, Color color) {
    // The builder keeps a copy of the pointer `rig` and not of its text, so pass a literal or
    // something that lives as long as the template.
    Templates::Add(std::move(name),
                   [=](Object& burst) { AddClipEffect(burst, rig, DrawOrder::kEffect).paint.tint = color; });
}

void BuildArrow(Object& arrow) {
    constexpr float kSpeed = 9;
    BuildHomingShot(arrow.Add<Arrow>(), {"field/enemy_effects/arrow", kSpeed, "Hit"});
}

/// The dome that a guard leaves. It stands for ten seconds, over which its clip is stretched.
class Shield final : public Component {
    static constexpr float kSeconds = 10;

    // Tied to being switched on and not to creation, so a reused dome stands its full time again.
    void OnEnable() override { StartRoutine(IEStand()); }

    Routine IEStand() {
        auto& look = Require<Skeleton>();
        // A clip of 2 seconds gets a time scale of 0.2, and so fills the ten seconds exactly.
        const float pace = look.rig().GetClip("play").duration / kSeconds;
        look.SetAnimation("play", 0, false, {.timeScale = pace, .mixDuration = 0});
        co_await Seconds(kSeconds);
        object().SetActive(false);
    }
};

void BuildGuardShield(Object& shield) {
    // Smaller than the dome, since an enemy is hidden as soon as its edge touches.
    constexpr float kRadius = 1.15f;

    shield.SetLayer(Layers::Shield);
    // `ShieldTrigger` requires a collider on its own object, just as `Shield` below requires the
    // skeleton.
    shield.Add<CircleCollider>(kRadius);
    shield.Add<ShieldTrigger>();
    shield.Add<Skeleton>("enemy_effects/dome", DrawOrder::kEffect);
    shield.Add<Shield>();
}

void BuildPortal(Object& portal) {
    auto& wizard = portal.Add<TwitchSpawnerWizard>();
    // The clip's own event calls `Spawn`, so the moment of spawning is set in the animation and
    // not by a timer.
    AddClipEffect(portal, "enemy_effects/portal", DrawOrder::kRange)
        .onEvent.Add(wizard, &TwitchSpawnerWizard::Spawn);
}

void BuildMistaBall(Object& ball) {
    ball.Add<PathMovement>();
    // Found by name, so this must match the name given in `RegisterEnemyEffects`.
    ball.Add<MistaBallSpawner>().explosiveSource = &Templates::Get("PodBurst");
    AddEffect(ball, "CharmTrail");
    AddClipLoop(ball, "enemy_effects/pod", DrawOrder::kProjectile);
}

void BuildGhostBall(Object& ball) {
    constexpr float kSpeed = 6;

    ball.Add<PointerMovement>().speed = kSpeed;
    auto& ghost = ball.Add<GhostBallGolem>();
    ghost.explosiveSource = &Templates::Get("MagicHit");
    // The trail and the clip both hang on this child, so hiding it hides them and leaves the ball
    // itself active.
    ghost.ballObj = ball.AddChild("Ghost");
    AddEffect(*ghost.ballObj, "MagicTrail");
    AddClipLoop(*ghost.ballObj, "enemy_effects/ghost", DrawOrder::kProjectile);
}

void BuildGolemCollapse(Object& collapse) {
    AddEffect(collapse, "GolemRumble");
    // Outlasts the golem's collapse by one second, so the rumble is not cut short.
    collapse.Add<Lifetime>().seconds = Golem_Destroyed::kCollapse + 1;
}

}  // namespace

Object& AddRing(Object& parent, float radius, Color color) {
    return AddRipple(parent, "enemy_effects/ring", DrawOrder::kRange, radius, color);
}

Object& AddShout(Object& parent, float radius, Color color) {
    return AddRipple(parent, "enemy_effects/shout", DrawOrder::kEffect, radius, color);
}

void RegisterEnemyEffects() {
    AddBurst("BalloonPop", "enemy_effects/pop", Color::Hex(0xff7a6a));
    AddBurst("SpiderBurst", "enemy_effects/splat", Color::Hex(0xffa23a));
    AddBurst("PodBurst", "enemy_effects/splat", Color::Hex(0xd65cc8));
    Templates::Add("EnemyArrow", BuildArrow);
    Templates::Add("GuardShield", BuildGuardShield);
    Templates::Add("Portal", BuildPortal);
    Templates::Add("MistaBall", BuildMistaBall);
    Templates::Add("GhostBall", BuildGhostBall);
    Templates::Add("GolemCollapse", BuildGolemCollapse);
}

}  // namespace hk
