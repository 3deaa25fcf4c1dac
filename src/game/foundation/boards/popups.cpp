/*
 * Finds a scene's popups by name and tells which open one is on top. `Awake` lists them in child
 * order, which `TopPopup` relies on, and `Start` then initialises them all. Whether a popup is
 * open is read from its object, so one that deactivates itself needs no call here.
 */
#include "game/foundation/boards/popups.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/canvas.h"

namespace hk {

bool Popup_UIs::IsPopupOpening(std::string_view popupName) {
    const Object* popup = Instance->FindPopup(popupName);
    return popup && popup->activeSelf();
}

Object* Popup_UIs::TopPopup() {
    const auto sheetOf = [](const Object* popup) {
        const auto* canvas = popup->Get<Canvas>();
        return canvas ? canvas->order : 0;
    };
    Object* top = nullptr;
    for (Object* popup : Instance->dicPopups_) {
        // On equal orders the later child wins: orders 0, 5 and 5 give the third popup.
        if (popup->activeSelf() && (!top || sheetOf(popup) >= sheetOf(top))) top = popup;
    }
    return top;
}

void Popup_UIs::PushNoticeTo(Object& target) {
    if (auto* popup = target.Get<IPopup>()) popup->InitPopup();
    // Runs after the object's own `InitPopup`, so children that it has just built are visited too.
    for (int i = 0; i < target.childCount(); ++i) PushNoticeTo(target.child(i));
}

void Popup_UIs::Awake() {
    for (Object* child : object().children()) {
        if (!child->Get<IPopup>()) continue;
        if (FindPopup(child->name()))
            throw std::logic_error(child->Path() + ": there is another popup of this name");
        dicPopups_.push_back(child);
    }
}

void Popup_UIs::Start() {
    for (Object* popup : dicPopups_) PushNoticeTo(*popup);
}

Object* Popup_UIs::FindPopup(std::string_view popupName) const {
    const auto found = std::ranges::find(dicPopups_, popupName, &Object::name);
    return found == dicPopups_.end() ? nullptr : *found;
}

}  // namespace hk
