/*
 * Steps a 64-bit state and scrambles it into a number, from which ranges and points are made. The
 * functions in Random share one stream, so one draw more or less changes what is drawn after it.
 */
#include "engine/core/random.h"

namespace hk {

std::uint64_t RandomStream::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15U;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span may not fit an int: -2000000000 to 2000000000 gives 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    constexpr std::uint64_t kSteps = (1U << 24) - 1;  // as many as a float holds exactly
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 RandomStream::InsideUnitCircle() {
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, a
    // circle with a quarter of the area.
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

namespace Random {
namespace {
RandomStream stream;
}

void Seed(std::uint64_t seed) {
    stream = RandomStream(seed);
}
int Range(int min, int max) {
    return stream.Range(min, max);
}
float Range(float min, float max) {
    return stream.Range(min, max);
}
Vec2 InsideUnitCircle() {
    return stream.InsideUnitCircle();
}

}  // namespace Random
}  // namespace hk
