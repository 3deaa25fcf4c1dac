/*
 * Provides the homing arrow and the arrow rain. `ArrowRain::Action` takes `ArrowArea` objects from
 * the pool, gives each a landing point and a short delay, and deals the damage itself. Each
 * falling arrow then waits, flies and lands on its own, swapping its flying picture for the stuck
 * one.
 */
#include "game/combat/projectiles/arrow.h"

#include "engine/animation/animator.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kArrowSpeed = 13;
constexpr float kFallSpeed = 20;
constexpr int kRainArrows = 10;
constexpr float kRainHeight = 4;
constexpr float kLongestRainDelay = 0.2f;
constexpr float kStuckSeconds = 2;

void BuildArrowArea(Object& root) {
    root.Add<PointerMovement>().speed = kFallSpeed;
    auto& arrow = root.Add<ArrowArea>();
    arrow.collisionSource = &Templates::Get("Dust");
    arrow.flyingObj = AddShotSprite(root, "arrow", DrawOrder::kProjectile).object();
    arrow.arrowObj = AddShotSprite(root, "stuck_arrow", DrawOrder::kDecal).object();
}

void BuildArrowRain(Object& root) {
    constexpr float kSeconds = 0.8f;
    auto& rain = root.Add<ArrowRain>();
    rain.arrowSource = &Templates::Get("ArrowArea");
    auto& circle = root.AddChild("Range").Add<SpriteRenderer>("field/tower_marks/range", DrawOrder::kRange);
    circle.paint.tint = Color::Hex(0xffd24a);
    rain.rangeObj = circle.object();
    root.Add<Animator>()
        .AddState("fade", kSeconds)
        .Value(circle.paint.tint.a, {{0, 1, Ease::in}, {kSeconds, 0}})
        .Event(kSeconds, [&root] { root.SetActive(false); });
}

}  // namespace

void Arrow::Arrive(Object& target) {
    Hit(target, damager);
    stunData.Apply(target);
}

Routine ArrowArea::IEFireDelay(Vec2 point, float delay) {
    // A reused arrow still has its stuck picture on from `Land`, so both pictures are hidden until
    // the delay is over.
    arrowObj->SetActive(false);
    flyingObj->SetActive(false);
    GameExtension::LookAt(object(), {1, 0}, point);
    co_await Seconds(delay);
    flyingObj->SetActive(true);
    Require<PointerMovement>().SetPoint(point, [this] { Land(); });
}

void ArrowArea::Land() {
    PoolingManager::GetObjectPooled(collisionSource, position());
    flyingObj->SetActive(false);
    arrowObj->SetActive(true);
    GameExtension::SetOff(object(), kStuckSeconds, 0);
}

void ArrowRain::Action() {
    rangeObj->transform().SetLocalScale(range);
    for (int i = 0; i < kRainArrows; ++i) {
        const auto angle = static_cast<float>(Random::Range(0, 360));
        // The distance is drawn evenly from 0 to `range`, not by area, so arrows land more densely
        // near the centre.
        const Vec2 offset = DirectionOf(angle) * Random::Range(0.0f, range);
        // Doubling the offset makes the arrows slant inwards: with an offset of (1, 0) one starts
        // at (2, 4) and lands at (1, 0), relative to the centre.
        auto& arrow =
            PoolingManager::Take<ArrowArea>(arrowSource, position() + offset * 2.0f + Vec2{0, kRainHeight});
        arrow.Fire(position() + offset, Random::Range(0.0f, kLongestRainDelay));
    }
    // The damage falls at once and waits for no arrow to land.
    HitAll();
}

void RegisterArrowTemplates() {
    Templates::Add("Arrow", [](Object& root) {
        BuildHomingShot(root.Add<Arrow>(), {"field/tower_shots/arrow", kArrowSpeed, "Hit"});
    });
    Templates::Add("ArrowFire", [](Object& root) {
        BuildHomingShot(root.Add<Arrow>(),
                        {"field/tower_shots/fire_arrow", kArrowSpeed, "FireHit", "FireTrail"});
    });
    Templates::Add("ArrowArea", BuildArrowArea);
    Templates::Add("ArrowRain", BuildArrowRain);
}

}  // namespace hk
