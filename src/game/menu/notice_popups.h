#pragma once

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// Suggests a tower upgrade to a player who keeps losing. The battle has been set up by the time it opens.
class PopupNoticeUpgrade final : public Component, public IPopup {
public:
    void Continue();
    void Upgrade();
};

/// Offers to take up the battle of the saved snapshot.
class PopupNoticePlayContinue final : public Component, public IBoard {
public:
    void Continue();
    void Cancel();
};

/// Keeps the `Toggle` among its children and a board's saved "don't show again" the same.
class DontShowAgainBoard final : public Component {
public:
    BoardID boardID{};

private:
    void Start() override;
};

/// A switch named "DontShowAgain", with its caption.
kit::Widget<LinearLayout> AddDontShowAgain(Object& parent, BoardID boardID);

void BuildPopupNoticeUpgrade(Object& root);
void BuildPopupNoticePlayContinue(Object& root);

}  // namespace hk
