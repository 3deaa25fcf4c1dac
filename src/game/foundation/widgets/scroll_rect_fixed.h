#pragma once

#include "engine/ui/scroll_view.h"

namespace hk {

/// The game's scroll view: it follows only the finger that came down last, and can glide to a place.
class ScrollRectFixed final : public ScrollView {
public:
    /// Whether it glides from `start` to `end`, after `delay` seconds, each time it is enabled.
    bool scrollOnEnable = false;
    Vec2 start{0, 0};
    Vec2 end{0, 0};
    float delay = 0;

    /// Glides to a normalized position after `seconds` of real time. A touch or the wheel stops it.
    void SetPosition(Vec2 to, float seconds) { SetPosition(normalizedPosition(), to, seconds); }
    void SetPosition(Vec2 from, Vec2 to, float seconds);
    /// Whether it is coasting or being dragged along.
    bool IsMoving() const { return velocity() != Vec2{0, 0}; }
    void StopMovement() override;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    Routine IESetPosition(Vec2 from, Vec2 to, float seconds);

    int pointerID_ = -1;
};

}  // namespace hk
