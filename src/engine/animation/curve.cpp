/*
 * Turns the share of time between two keys into the share of the way that `Sample` blends by.
 */
#include "engine/animation/curve.h"

#include "engine/core/ease.h"

namespace hk {

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::smooth: return ease::Smooth(t);
        case Ease::linear: return t;
        case Ease::in: return ease::In(t);
        case Ease::out: return ease::Out(t);
        case Ease::back: return ease::Back(t);
        // Holds the earlier key's value until the next is reached.
        case Ease::step: return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

}  // namespace hk
