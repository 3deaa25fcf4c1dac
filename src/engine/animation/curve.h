#pragma once

#include <cstddef>
#include <vector>

namespace hk {

/// How a value travels from one key to the next.
enum class Ease { smooth, linear, in, out, back, step };

/// The share of the way covered at `t` in [0, 1]. `Ease::back` overshoots before it settles.
float Eased(Ease ease, float t);

/// A value at a moment; its ease leads to the next key.
template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::smooth;
};

/// Keys in order of time. A curve holds its first value before them and its last after them.
template <class T>
using Curve = std::vector<Keyframe<T>>;

/// The last key at or before `time`, or the first one. The curve must not be empty.
template <class T>
std::size_t KeyIndexAt(const Curve<T>& curve, float time) {
    std::size_t index = 0;
    while (index + 1 < curve.size() && curve[index + 1].time <= time) ++index;
    return index;
}

/// The curve's value at `time`. The curve must not be empty.
template <class T>
T Sample(const Curve<T>& curve, float time) {
    const std::size_t index = KeyIndexAt(curve, time);
    const Keyframe<T>& from = curve[index];
    if (index + 1 == curve.size() || time <= from.time) return from.value;
    const Keyframe<T>& to = curve[index + 1];
    const float share = Eased(from.ease, (time - from.time) / (to.time - from.time));
    return from.value * (1.0f - share) + to.value * share;
}

}  // namespace hk
