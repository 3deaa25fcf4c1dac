#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace hk {

/// A small random generator (SplitMix64) that gives the same numbers on every platform.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state_;
};

/// The game's one generator: the same seed and input give the same game. What is only drawn, like
/// particles, keeps a `RandomStream` of its own, so that drawing never changes the game.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace hk
