/*
 * Throws bursts of reusable icons at a target. `Show` stores the callback and starts a routine
 * that launches one seed a frame, each with its own random offset, size, bend and speed. From
 * there a seed runs its own `EffectMove` routine, which ends by running the callback and switching
 * the seed off. Being switched off is what marks a seed as free for `TakeSeed`.
 */
#include "game/foundation/effects/bonus_effect.h"

#include "game/foundation/motion/bezier.h"

namespace hk {
namespace {

constexpr float kScatter = 0.5f;
constexpr int kSeedOrder = 6;
constexpr float kStartAlpha = 0.5f;
constexpr float kHomingSpeedup = 5;
/// A flight without speed would never end.
constexpr float kSlowestSpeed = 0.1f;

}  // namespace

void EffectMove::Move(Vec2 positionMediate, Object& end, float speed) {
    StartRoutine(MoveControl(positionMediate, end, std::max(speed, kSlowestSpeed)));
}

Routine EffectMove::MoveControl(Vec2 positionMediate, Ref<Object> end, float speed) {
    const float step = speed * Time::realDelta();
    // The curve is laid once, towards where the target stands at launch; the homing loop below
    // makes up for a target that has moved since.
    const std::vector<Vec2> curve = Bezier::GetBezier({position(), positionMediate, end->position()}, step);
    float alpha = kStartAlpha;
    for (const Vec2 point : curve) {
        Require<SpriteRenderer>().paint.tint = kWhite.WithAlpha(Clamp01(alpha));
        // With 10 points alpha runs 0.5, 0.6 and so on, reaching 1 at the sixth; the clamp holds
        // it there for the rest.
        alpha += 1 / static_cast<float>(curve.size());
        transform().SetPosition(point);
        co_await NextFrame();
    }

    // Tested right after the step: under a canvas, a position does not read back exactly as it was set.
    for (bool arrived = false; end && !arrived;) {
        const Vec2 next = MoveTowards(position(), end->position(), step * kHomingSpeedup);
        arrived = next == end->position();
        transform().SetPosition(next);
        co_await NextFrame();
    }
    // Also reached when the target has vanished, so the callback still runs and the seed is still
    // released.
    Call(onEnd);
    object().SetActive(false);
}

void BonusEffect::Show(Object& start, Object& target, const Sprite& iconBonus, Action callBack) {
    onEnd_ = std::move(callBack);
    // Only the sprite's address is kept, so it must outlive the burst; the two objects are held as
    // refs and checked before each seed.
    StartRoutine(ShowControl(start, target, &iconBonus));
}

Routine BonusEffect::ShowControl(Ref<Object> start, Ref<Object> target, const Sprite* icon) {
    for (int count = 0; count < countSeed && start && target; ++count) {
        const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
        const Vec2 from = start->position() + scatter;
        Object& seed = TakeSeed();
        seed.Require<SpriteRenderer>().sprite = icon;
        seed.transform().SetPosition(from);
        seed.transform().SetLocalScale(size.Roll());

        auto& flight = seed.Require<EffectMove>();
        // Copied at launch, so seeds already in the air keep the callback they left with.
        flight.onEnd = onEnd_;
        const Vec2 bend = DirectionOf(static_cast<float>(Random::Range(0, 360))) * radius;
        flight.Move(from + bend, *target, speedSeed.Roll());
        co_await NextFrame();
    }
}

Object& BonusEffect::TakeSeed() {
    for (Object* seed : listSeed_) {
        if (seed->activeInHierarchy()) continue;
        seed->SetActive(true);
        return *seed;
    }
    return *listSeed_.emplace_back(object().AddChild("Seed", [](Object& seed) {
        seed.SetLayer(kUiLayer);
        seed.Add<SpriteRenderer>().order = kSeedOrder;
        seed.Add<EffectMove>();
    }));
}

}  // namespace hk
