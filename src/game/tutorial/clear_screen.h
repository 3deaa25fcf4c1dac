#pragma once

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"

namespace hk {

/// No board and no popup is open, so a guide may speak. Both are asked at once, since either can lead to the
/// other.
inline bool IsScreenClear() {
    return !Board_UIs::Instance->IsBoardOpening() && !Popup_UIs::IsPopupOpening();
}

}  // namespace hk
