#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace hk {

/// A value drawn anew for each particle.
struct Spread {
    float min = 0;
    float max = 0;
};

/// What an emitter throws out. Lengths are in art units.
struct ParticleStyle {
    std::string_view sprite{};
    /// How many appear at once whenever the object is switched on.
    int burst = 0;
    /// How many more appear each second while it is emitting.
    float rate = 0;
    Spread life{0.5f, 0.5f};
    /// They start anywhere within this distance of the object.
    float radius = 0;
    /// Degrees from the object's x axis.
    Spread direction{0, 360};
    Spread speed{};
    /// The share of its speed that a particle loses each second, continuously.
    float drag = 0;
    Vec2 gravity{0, 0};
    Spread scale{1, 1};
    /// What the scale has been multiplied by at the end of life.
    float growth = 1;
    /// Degrees a second; a spinning particle starts at any angle.
    Spread spin{};
    /// Points the sprite's x axis the way the particle set out.
    bool aligned = false;
    Color startColor{};
    Color endColor = kClear;
    /// The share of its life for which a particle keeps `startColor`.
    float hold = 0;
    bool additive = false;
    /// Particles stay where they were born instead of moving with the object.
    bool worldSpace = false;
    bool realTime = false;
};

/// Decorative particles. Each one's flight is worked out from its age when it is drawn, so they cost
/// nothing in a headless game and never touch the game's random numbers.
class ParticleEmitter final : public Renderer {
public:
    explicit ParticleEmitter(const ParticleStyle& particleStyle, int drawOrder = 0);

    ParticleStyle style;

    /// Starts or stops the steady stream; particles under way live on.
    void SetEmitting(bool emitting);
    void Emit(int count);
    void Draw(DrawList& list) override;

private:
    struct Particle {
        double born;
        std::uint64_t seed;
        Affine birthplace;
    };

    void OnEnable() override;
    double Now() const { return style.realTime ? Time::realNow() : Time::now(); }
    void Spawn(double born);
    void CatchUp();

    const Sprite& sprite_;
    std::vector<Particle> particles_;
    double streamedUntil_ = 0;
    int pendingBurst_ = 0;
    double enabledAt_ = 0;
    bool emitting_ = true;
};

}  // namespace hk
