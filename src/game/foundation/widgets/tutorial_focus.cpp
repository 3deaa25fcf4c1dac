/*
 * Limits input through the `interactable` flag of the scene's buttons, and raises an element by
 * giving it a canvas of its own while the view around it is disabled.
 */
#include "game/foundation/widgets/tutorial_focus.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace hk::UIActivateTutorial {
namespace {

// Climbs the parents until it meets a canvas of order 1000 or more, so a button deep inside a
// notice counts as free. Passing the topmost object gives null, which ends the search with false.
bool IsFree(const Object* object) {
    if (!object) return false;
    const auto* canvas = object->Get<Canvas>();
    return (canvas && canvas->order >= kFirstFreeOrder) || IsFree(object->parent());
}

std::vector<Button*> AllButtons() {
    auto buttons = World::Current().scene().GetAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return IsFree(&button->object()); });
    return buttons;
}

void SetScrolling(const Object& ui, bool enabled) {
    if (auto* list = ui.GetInParent<ScrollView>()) list->SetEnabled(enabled);
    if (auto* pages = dynamic_cast<Component*>(ui.GetInParent<IPagedView>())) pages->SetEnabled(enabled);
}

}  // namespace

void ActiveOnly(const Object* button) {
    for (Button* each : AllButtons()) {
        each->disabledTint = kWhite;
        each->interactable = &each->object() == button;
    }
}

void ActiveAll() {
    for (Button* each : AllButtons()) each->interactable = true;
}

void SetLayer(Object& ui, int layer) {
    // An element whose canvas is already enabled keeps its order; `layer` applies only to a
    // missing or disabled one.
    if (const auto* own = ui.Get<Canvas>(); !own || !own->enabled()) {
        auto& canvas = ui.GetOrAdd<Canvas>();
        canvas.order = layer;
        canvas.SetEnabled(true);
    }
    SetScrolling(ui, false);
}

void RemoveLayer(Object& ui) {
    if (auto* canvas = ui.Get<Canvas>()) canvas->SetEnabled(false);
    SetScrolling(ui, true);
}

}  // namespace hk::UIActivateTutorial
