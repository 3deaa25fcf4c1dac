/*
 * Turns a finger's place on the track into a value, and the value into anchors. A press counts as
 * a drag, so tapping the track moves the handle there. Each new value passes through
 * `SetValueWithoutNotify`, which clamps it before it is shown.
 */
#include "engine/ui/slider.h"

namespace hk {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Comparing this way round sends a NaN to the minimum, since the comparison is false for it.
    value_ = value > minValue ? std::min(value, maxValue) : minValue;
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || !event.pressCamera) return;
    const auto& track = handleRect->object().parent()->Require<RectTransform>();
    const float x = track.transform().ToLocal(event.pressCamera->ScreenToWorld(event.position)).x;
    // On a track from -200 to 200 with limits 0 and 10, x = 100 gives 0.75 and so 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.rect().min.x, track.rect().max.x, x)));
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fillImage) fillImage->fillAmount = share;
    if (fillRect) {
        fillRect->SetAnchors({0, fillRect->anchorMin().y}, {share, fillRect->anchorMax().y});
        fillRect->object().SetActive(share > 0);
    }
    if (handleRect)
        handleRect->SetAnchors({share, handleRect->anchorMin().y}, {share, handleRect->anchorMax().y});
}

}  // namespace hk
