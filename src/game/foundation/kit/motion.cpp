/*
 * Computes fades, scales, offsets and angles in real time and writes them to the component's own
 * object. Pulse and Bob take their phase from the clock through Swing, so those with the same
 * period move in step. Spin adds up frame times instead, and Entrance runs a routine that draws
 * through Show.
 */
#include "game/foundation/kit/motion.h"

#include "engine/core/ease.h"
#include "engine/ui/canvas.h"

namespace hk::kit {
namespace {

constexpr float kEntranceSeconds = 0.24f;
constexpr float kEaseStartScale = 0.8f;
/// The fade is over well before the swelling, so that the overshoot is seen solid.
constexpr float kFadeSpeedup = 2;

/// From -1 to 1 and back, by the real clock.
float Swing(float period) {
    return std::sin(2 * kPi * static_cast<float>(std::fmod(Time::realNow(), period)) / period);
}

}  // namespace

void Entrance::OnAdded() {
    object().GetOrAdd<CanvasGroup>();
}

Routine Entrance::IEEnter() {
    // Drawn once before the wait, so that the object is not seen solid during the delay.
    Show(0);
    if (delay_ > 0) co_await RealSeconds(delay_);
    co_await RealTween(kEntranceSeconds, [this](float progress) { Show(progress); });
}

void Entrance::Show(float progress) {
    Require<CanvasGroup>().alpha = Clamp01(progress * kFadeSpeedup);
    if (style_ == Style::fade) return;
    const float start = style_ == Style::ease ? kEaseStartScale : 0;
    transform().SetLocalScale(start + (1 - start) * ease::Back(progress));
}

void Pulse::Update() {
    transform().SetLocalScale(rest_ * (1 + swell_ * (Swing(period_) + 1) / 2));
}

void Bob::Update() {
    Shift(reach_ * Swing(period_));
}

void Bob::Shift(Vec2 offset) {
    // Takes back the last offset before adding the new one, so moves made by other code in between
    // are kept.
    transform().SetLocalPosition(transform().localPosition() + offset - offset_);
    offset_ = offset;
}

void Spin::Update() {
    transform().SetLocalRotation(std::fmod(transform().localRotation() - speed_ * Time::realDelta(), 360.0f));
}

}  // namespace hk::kit
