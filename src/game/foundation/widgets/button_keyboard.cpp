/*
 * Each frame a key press becomes a click if the button is interactable and a raycast at its centre
 * meets it first.
 */
#include "game/foundation/widgets/button_keyboard.h"

#include "engine/input/raycast.h"
#include "engine/ui/button.h"

namespace hk {

void ButtonKeyBoard::Update() {
    auto& button = Require<Button>();
    if (!Input::KeyDown(keyCode) || !button.IsInteractable() || !IsUncovered()) return;
    // Or the button that this click uncovers would take the same press.
    Input::ConsumeKey(keyCode);
    button.onClick();
}

bool ButtonKeyBoard::IsUncovered() const {
    const Canvas* canvas = Canvas::RootOf(object());
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    if (!camera) return false;
    const auto hits = Raycast(camera->WorldToScreen(Require<RectTransform>().WorldRect().center()));
    // A hit on something inside the button, such as its label, counts as the button.
    return !hits.empty() && hits.front().object->IsInside(object());
}

}  // namespace hk
