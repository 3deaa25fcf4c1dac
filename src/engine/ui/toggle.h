#pragma once

#include "engine/ui/control.h"

namespace hk {

/// A switch that each tap flips.
class Toggle final : public Control, public IPointerClickHandler {
public:
    /// Shown while it is on, and while it is off; both optional.
    Ref<Object> onMark;
    Ref<Object> offMark;
    /// Raised by every change, the player's or `SetIsOn`'s.
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { SetIsOnWithoutNotify(isOn_); }

    bool isOn_ = false;
};

}  // namespace hk
