/*
 * Builds the heroes' shots and runs their flights and hits. `ArineSkill` acts once in place and
 * `BirdSlash` hits once on landing, whereas `Bumerang` and `Slash` hit through trigger contacts as
 * they move. The bird and the slash leave their motion to `PointerMovement`; the boomerang moves
 * itself in a coroutine. Contact handlers are added in `Awake`, while `Fire` starts a flight.
 */
#include "game/combat/projectiles/hero_shots.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifetime.h"
#include "game/combat/effects/effects.h"
#include "game/combat/projectiles/arrow.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr Vec2 kUp{0, 1};

void BuildArineBall(Object& root) {
    constexpr float kSpeed = 9;
    BuildHomingShot(root.Add<ArineBall>(), {"field/hero_shots/orb", kSpeed, "OrbHit", "OrbTrail"});
}

void BuildArineSkill(Object& root) {
    constexpr float kSeconds = 1.3f;

    auto& skill = root.Add<ArineSkill>();
    skill.rangeOj = root.AddChild("Area");
    Object& circle = skill.rangeOj->AddChild("Circle");
    auto& sigil = circle.Add<SpriteRenderer>("field/hero_shots/charm", DrawOrder::kRange);
    AddEffect(root, "CharmBurst");
    root.Add<Animator>()
        .AddState("play", kSeconds)
        .Scale(circle, {{0, 0.2f}, {0.2f, 1}})
        .Rotate(circle, {{0, 0}, {kSeconds, 70}})
        .Value(sigil.paint.tint.a, {{0.8f, 1}, {kSeconds, 0}});
    // The animation has no event to end the burst, so its length is given to `Lifetime` instead.
    root.Add<Lifetime>().seconds = kSeconds;
}

void BuildBirdSlash(Object& root) {
    Object& bird = root.AddChild("Bird");
    bird.Add<SpriteRenderer>("field/hero_shots/bird", DrawOrder::kProjectile);
    root.Add<Animator>()
        .AddState("beat", 0.24f)
        .Drive({{0, 1}, {0.12f, 0.65f}, {0.24f, 1}},
               [&bird](float span) {
                   // Only the child is squeezed, so the wing beat leaves the root's scale alone.
                   bird.transform().SetLocalScale({span, 1});
               })
        .Loop();
    root.Add<PointerMovement>().speed = 13;
    root.Add<BirdSlash>().explosiveSource = &Templates::Get("FalconBurst");
}

void BuildBumerang(Object& root) {
    constexpr float kTurnSeconds = 0.22f;

    Object& blade = root.AddChild("Blade");
    blade.Add<SpriteRenderer>("field/hero_shots/whirl", DrawOrder::kProjectile);
    blade.Add<SpriteRenderer>("field/hero_shots/boomerang", DrawOrder::kProjectile);
    root.Add<Animator>()
        .AddState("spin", kTurnSeconds)
        .Rotate(blade, {{0, 0, Ease::linear}, {kTurnSeconds, -360}})
        .Loop();
    // As wide as the strip that the player aims with.
    root.Add<CircleCollider>(0.8f);
    root.Add<Bumerang>().layerTarget = Layers::kPlayerTargets;
}

void BuildSlash(Object& root) {
    root.Add<BoxCollider>(Vec2{0.9f, 0.35f});
    root.Add<PointerMovement>().speed = 12;
    auto& slash = root.Add<Slash>();
    slash.ren = root.Add<SpriteRenderer>("field/hero_shots/slash", DrawOrder::kProjectile);
    slash.layerTarget = Layers::kPlayerTargets;
}

/// His own, because a pooled arrow keeps its stun.
void BuildArrowFarios(Object& root) {
    constexpr float kSpeed = 15;
    BuildHomingShot(root.Add<Arrow>(), {"field/hero_shots/arrow", kSpeed, "Hit"});
}

}  // namespace

void ArineSkill::Action() const {
    rangeOj->transform().SetLocalScale(range);
    for (Object* enemy : FindTargets()) {
        Hit(*enemy, damager);
        Enchant(*enemy, timeEnchanted, buffEnemyData);
    }
    // The allies are looked up separately, with their own layer mask but the same radius and
    // duration.
    for (const Collider* ally : Physics::OverlapCircle(position(), range, buffAllyData.layers)) {
        buffAllyData.speedup.Apply(ally->object(), timeEnchanted);
    }
}

void BirdSlash::Fire(Vec2 point) {
    GameExtension::LookAt(object(), kUp, point);
    Require<PointerMovement>().SetPoint(point, [this] { Burst(); });
}

void BirdSlash::Burst() const {
    HitAll({true, timeRope});
    PoolingManager::GetObjectPooled(explosiveSource, position());
    object().SetActive(false);
}

void Bumerang::Awake() {
    auto& blade = Require<Collider>();
    // The mask is read once, on waking, so a `layerTarget` set later has no effect on the
    // contacts.
    blade.SetContactMask(layerTarget);
    blade.onTriggerEnter.Add(*this, &Bumerang::OnTouch);
}

// Flies out to a fixed point and then homes on the thrower, one step a frame. `root` is a `Ref`
// that is tested again before each step back, since the thrower can vanish during the flight; the
// blade then stops where it is and goes off after the catch pause.
Routine Bumerang::IEFly(Ref<Object> root, Vec2 point) {
    constexpr float kThere = 0.1f;
    constexpr float kCatchSeconds = 0.2f;

    const float out = Distance(position(), point);
    while (Distance(position(), point) > kThere) {
        StepTowards(point, point, out);
        co_await NextFrame();
    }
    // Measured once at the turn. A thrower who then moves further away can push the share above 1,
    // so the blade comes in faster than full speed.
    const float back = root ? Distance(root->position(), point) : 0;
    while (root && Distance(position(), root->position()) > kThere) {
        StepTowards(root->position(), point, back);
        co_await NextFrame();
    }
    co_await Seconds(kCatchSeconds);
    object().SetActive(false);
}

/// It is slowest at the turning point, and at full speed `span` away from it.
void Bumerang::StepTowards(Vec2 goal, Vec2 turningPoint, float span) const {
    constexpr float kFullSpeed = 40;
    constexpr float kLeastShare = 0.1f;

    // With a span of 5 the blade moves at 40 when 5 from the turning point and at 8 when 1 away.
    // Within 0.5 the floor of 0.1 holds it at 4; without that it would creep ever more slowly
    // towards the point and hardly get away again. A span of 0 counts as full speed and avoids the
    // division.
    const float share = span > 0 ? Distance(position(), turningPoint) / span : 1;
    const float step = kFullSpeed * std::max(share, kLeastShare) * Time::delta();
    transform().SetPosition(MoveTowards(position(), goal, step));
}

void Bumerang::OnTouch(const Collider& other) const {
    Hit(other.object(), damager);
    AudioManager::PlaySoundStatic("sword1", true);
    PoolingManager::GetObjectPooled("SwordHit", other.position());
}

void Slash::Awake() {
    Require<PointerMovement>().OnMoveNext.Add(*this, &Slash::Spread);
    auto& edge = Require<Collider>();
    edge.SetContactMask(layerTarget);
    edge.onTriggerEnter.Add(*this, [this](const Collider& other) { Hit(other.object(), damager); });
}

void Slash::Fire(Vec2 point) {
    root_ = position();
    length_ = Distance(root_, point);
    // Needs `root_` and `length_` set first. It brings a reused slash back to size 1 and full
    // opacity, as the last flight left it large and faded.
    Spread();
    GameExtension::LookAt(object(), kUp, point);
    Require<PointerMovement>().SetPoint(point, [this] { object().SetActive(false); });
}

void Slash::Spread() const {
    constexpr float kFinalSize = 4;

    // After 2 of 8 units `covered` is 0.25, so the scale is 1.75 and the alpha 0.75.
    const float covered = InverseLerp(0, length_, Distance(root_, position()));
    transform().SetLocalScale(Lerp(1.0f, kFinalSize, covered));
    ren->paint.tint.a = 1 - covered;
}

void RegisterHeroShotTemplates() {
    Templates::Add("ArineBall", BuildArineBall);
    Templates::Add("ArineSkill", BuildArineSkill);
    Templates::Add("BirdSlash", BuildBirdSlash);
    Templates::Add("Bumerang", BuildBumerang);
    Templates::Add("Slash", BuildSlash);
    Templates::Add("ArrowFarios", BuildArrowFarios);
}

}  // namespace hk
