#pragma once

#include "engine/core/math.h"

/// Easing curves: each takes 0 to 0 and 1 to 1.
namespace hk::ease {

constexpr float In(float t) {
    return t * t;
}
constexpr float Out(float t) {
    return 1 - In(1 - t);
}
constexpr float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// Overshoots by a tenth and settles.
constexpr float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return 1 + In(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

}  // namespace hk::ease
