#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace hk {

/// What buttons, toggles, sliders and text inputs share: a switch, and a squeeze while pressed. The squeeze
/// and the disabled tint are only drawn, so they never fight an animation of the same object.
class Control : public Component,
                public IInteractable,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IDrawModifier {
public:
    bool interactable = true;
    /// Multiplies the whole subtree's colours while `interactable` is false.
    Color disabledTint{0.6f, 0.6f, 0.65f};
    /// Its size while pressed; 1 for a backdrop, which should not move.
    float pressedScale = 0.93f;

    /// Whether it and every `CanvasGroup` above it are interactable.
    bool IsInteractable() const override;
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Modify(DrawList& list) const override;

protected:
    void OnAdded() override { RectTransform::Of(object()); }
    void OnDisable() override;

private:
    /// 0 at rest and 1 fully pressed; below 0 in the bounce after a release.
    float Squeeze() const;

    bool pressed_ = false;
    double changedAt_ = -1;
};

}  // namespace hk
