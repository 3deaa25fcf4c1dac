/*
 * Keeps only a birth time, a seed and a birthplace for each particle and works out the rest as it
 * is drawn. OnEnable and SetEmitting only note what is due; CatchUp, run first by Draw and Emit,
 * creates it and drops what has outlived the longest life.
 */
#include "engine/render/particles.h"

#include "engine/core/ease.h"

namespace hk {
namespace {

RandomStream seeds;

}  // namespace

// The sprite is looked up once, here, so a later change of `style.sprite` has no effect.
ParticleEmitter::ParticleEmitter(const ParticleStyle& particleStyle, int drawOrder)
    : style(particleStyle), sprite_(Sprites::Get(particleStyle.sprite)) {
    order = drawOrder;
}

void ParticleEmitter::OnEnable() {
    // The burst waits for the first drawing, by when a pooled object has been put in its place.
    particles_.clear();
    pendingBurst_ = style.burst;
    enabledAt_ = streamedUntil_ = Now();
}

void ParticleEmitter::SetEmitting(bool emitting) {
    // Starting the count afresh keeps a pause from being filled with particles afterwards.
    if (std::exchange(emitting_, emitting) != emitting) streamedUntil_ = Now();
}

void ParticleEmitter::Emit(int count) {
    CatchUp();
    for (int i = 0; i < count; ++i) Spawn(Now());
}

void ParticleEmitter::Spawn(double born) {
    particles_.push_back({born, seeds.Next(), transform().matrix()});
}

void ParticleEmitter::CatchUp() {
    const double oldest = Now() - style.life.max;
    for (; pendingBurst_ > 0; --pendingBurst_) Spawn(enabledAt_);
    if (emitting_ && style.rate > 0) {
        // After a long time undrawn, only births that could still be alive are made up: rate 10
        // and a longest life of 2 give about 20.
        streamedUntil_ = std::max(streamedUntil_, oldest);
        while (streamedUntil_ <= Now()) {
            Spawn(streamedUntil_);
            streamedUntil_ += 1.0 / style.rate;
        }
    }
    std::erase_if(particles_, [oldest](const Particle& particle) { return particle.born < oldest; });
}

void ParticleEmitter::Draw(DrawList& list) {
    CatchUp();
    for (const Particle& particle : particles_) {
        // The same seed repeats the same rolls in each frame, so their number and order must not
        // depend on age.
        RandomStream dice(particle.seed);
        const auto roll = [&dice](Spread spread) { return dice.Range(spread.min, spread.max); };
        const auto age = static_cast<float>(Now() - particle.born);
        const float progress = age / roll(style.life);
        if (progress >= 1) continue;

        const float direction = roll(style.direction);
        // Speed decays exponentially and this is its sum over time: drag 2 at age 1 gives 0.43
        // instead of 1. Without drag the formula would divide by zero.
        const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
        const Vec2 start = dice.InsideUnitCircle() * style.radius;
        const Vec2 place =
            start + DirectionOf(direction) * (roll(style.speed) * coasted) + style.gravity * (age * age / 2);
        const float spin = roll(style.spin);
        const float turn = style.aligned ? direction : spin == 0 ? 0 : roll({0, 360});
        // What grows bursts out, and what shrinks keeps its size for a while: both read better than a steady
        // change.
        const float grown = style.growth > 1 ? ease::Out(progress) : ease::In(progress);
        const float faded = InverseLerp(style.hold, 1, progress);
        const float scale = roll(style.scale) * Lerp(1.0f, style.growth, grown);

        const Affine frame =
            (style.worldSpace ? particle.birthplace : transform().matrix()).Scaled(list.artScale);
        list.Add(sprite_, frame * Affine::From(place, turn + spin * age, Vec2(scale)),
                 {.tint = Lerp(style.startColor, style.endColor, faded), .additive = style.additive});
    }
}

}  // namespace hk
