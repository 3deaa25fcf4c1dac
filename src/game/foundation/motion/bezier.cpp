/*
 * Samples a Bezier curve in its Bernstein form: a sample is the sum of the control points,
 * weighted by binomial coefficients and powers of t and 1 - t. The coefficients depend only on the
 * number of points, so they are worked out once, before the sampling loop.
 */
#include "game/foundation/motion/bezier.h"

namespace hk::Bezier {
namespace {

/// Keeps a step of zero from sampling for ever.
constexpr float kLeastJump = 0.001f;

}  // namespace

float Factorial(int a) {
    float product = 1;
    for (int factor = 2; factor <= a; ++factor) product *= static_cast<float>(factor);
    return product;
}

float Combination(int a, int b) {
    return Factorial(a) / (Factorial(b) * Factorial(a - b));
}

std::vector<Vec2> GetBezier(std::span<const Vec2> listPoint, float jump) {
    if (listPoint.size() < 2) return {};
    // Written as a negation so that a NaN step, which fails the comparison, is raised to the least
    // step too.
    if (!(jump >= kLeastJump)) jump = kLeastJump;

    const int n = static_cast<int>(listPoint.size()) - 1;
    std::vector<float> combinations;
    for (int i = 0; i <= n; ++i) combinations.push_back(Combination(n, i));

    std::vector<Vec2> samples;
    samples.reserve(static_cast<std::size_t>(1 / jump) + 2);
    for (float t = 0; t < 1; t += jump) {
        Vec2 sample{0, 0};
        for (int i = 0; i <= n; ++i) {
            const float weight =
                std::pow(1 - t, static_cast<float>(n - i)) * std::pow(t, static_cast<float>(i));
            sample += combinations[i] * weight * listPoint[i];
        }
        samples.push_back(sample);
    }
    return samples;
}

}  // namespace hk::Bezier
