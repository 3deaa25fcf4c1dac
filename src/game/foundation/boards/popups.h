#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// An overlay that `Popup_UIs` opens and that closes itself by deactivating its object.
class IPopup {
public:
    virtual ~IPopup() = default;
    /// Once, at the scene's first frame, whether or not the popup has ever been active.
    virtual void InitPopup() {}
};

/// Opens a scene's popups by name. They are its direct children that have an `IPopup` when it wakes, built
/// inactive; a later child is drawn over an earlier one.
class Popup_UIs final : public SceneInstance<Popup_UIs> {
public:
    /// Activates the popup and returns its `T` for the caller to fill; none for a name that this scene lacks.
    template <class T>
    static T* OpenPopup(std::string_view popupName) {
        Object* popup = Instance->FindPopup(popupName);
        if (!popup) return nullptr;
        popup->SetActive(true);
        return popup->Get<T>();
    }

    static bool IsPopupOpening(std::string_view popupName);
    static bool IsPopupOpening() { return TopPopup() != nullptr; }
    /// The open popup that is drawn over the others, or none.
    static Object* TopPopup();

    /// Calls `InitPopup` on every object of a subtree that has an `IPopup`.
    static void PushNoticeTo(Object& target);

private:
    void Awake() override;
    void Start() override;

    Object* FindPopup(std::string_view popupName) const;

    std::vector<Object*> dicPopups_;
};

}  // namespace hk
