#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace hk {

/// A value between two limits, shown left to right. With a handle the player can drag it; without one it is
/// a progress bar and takes no input.
class Slider final : public Control, public IDragHandler {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    /// Anchored over the value's share of its parent's width, and hidden at the minimum.
    Ref<RectTransform> fillRect;
    /// Or a picture that is cut off at the value's share.
    Ref<Image> fillImage;
    /// Anchored at the value's place along its parent, which is the track that the finger slides on.
    Ref<RectTransform> handleRect;
    /// Raised by every change, the player's or `SetValue`'s.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// Held between the limits; what is not a number counts as the minimum.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    bool IsInteractable() const override { return handleRect && Control::IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void Show();

    float value_ = 0;
};

}  // namespace hk
