#pragma once

#include <string>

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"

namespace hk {

class ProfileTable;

/// The player's own profile, where they choose a name and an avatar and keep their backup.
class BoardProfilePlayer final : public Component, public IBoard {
public:
    Ref<ProfileTable> profileTable;
    Ref<Object> hintNameObj;
    Ref<Object> hintBackupObj;

    void OnBegin() override;

    /// The tutorial's markers.
    void HintName(bool shown) const { hintNameObj->SetActive(shown); }
    void HintBackup(bool shown) const { hintBackupObj->SetActive(shown); }
};

/// Another player's profile. It is empty until the cloud has answered, and stays so after a failure.
class PopupProfilePlayer final : public Component, public IPopup {
public:
    Ref<ProfileTable> profileTable;

    void Setup(const std::string& id);
};

void BuildBoardProfilePlayer(Object& root);
void BuildPopupProfilePlayer(Object& root);

}  // namespace hk
