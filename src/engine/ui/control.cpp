/*
 * Times presses on the real clock and turns them into a scale about the control's middle while its
 * subtree is drawn.
 */
#include "engine/ui/control.h"

#include "engine/core/ease.h"

namespace hk {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.22f;

}  // namespace

bool Control::IsInteractable() const {
    for (const Object* each = &object(); each; each = each->parent()) {
        const auto* group = each->Get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    changedAt_ = Time::realNow();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A lift without a press before it must not start the release bounce.
    if (std::exchange(pressed_, false)) changedAt_ = Time::realNow();
}

void Control::Modify(DrawList& list) const {
    if (!interactable) list.tint = list.tint * disabledTint;
    const float scale = 1 + (pressedScale - 1) * Squeeze();
    if (scale == 1) return;
    const Vec2 middle = Require<RectTransform>().WorldRect().center();
    // The shift keeps the middle in place: at 100 with scale 0.9, 10 + 90 is 100 again.
    list.SetView(list.view() * Affine::From(middle * (1 - scale), 0, Vec2(scale)));
}

void Control::OnDisable() {
    pressed_ = false;
    // Puts the last change far enough back that no bounce plays when it is enabled again.
    changedAt_ = -1;
}

float Control::Squeeze() const {
    // The added step makes the squeeze visible in the frame of the press.
    const auto elapsed = static_cast<float>(Time::realNow() - changedAt_) + Time::kStep;
    if (pressed_) return ease::Out(Clamp01(elapsed / kPressSeconds));
    return 1 - ease::Back(Clamp01(elapsed / kReleaseSeconds));
}

}  // namespace hk
