/*
 * Polls the platform services for a save problem on each update and shows the matching notice.
 */
#include "game/foundation/popups/save_problem_notice.h"

#include "game/foundation/boards/popups.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/text/text.h"
#include "platform/services.h"

namespace hk {

void SaveProblemNotice::Update() {
    // This comes before the problem is taken: while a notice is open, the problem stays with the
    // services for a later update.
    if (Popup_UIs::IsPopupOpening("PopupNotice")) return;
    const auto problem = platform::Services::Get().TakeSaveProblem();
    if (!problem) return;
    const bool damaged = *problem == platform::SaveProblem::damagedFileSetAside;
    GameNotice::PushNotice(Text(damaged ? "notice_saveDamaged" : "notice_saveCannotWrite"));
}

}  // namespace hk
