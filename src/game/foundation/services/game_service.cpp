/*
 * Wraps ServiceManager's sign-in in the busy overlay and a retry question: the overlay goes up
 * before the request and down first thing in the answer.
 */
#include "game/foundation/services/game_service.h"

#include "game/foundation/popups/game_layout.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/services/service_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/text/text.h"

namespace hk::GameService {

void SignInService(Action onSuccess, Action onFail) {
    GameLayout::ShowProcess(true);
    ServiceManager::SignInService(
        [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool success) {
            GameLayout::ShowProcess(false);
            if (success) {
                Call(onSuccess);
                EventDispatcher::PostEvent(EventID::ServiceChanged, true);
            } else {
                // Agreeing starts the whole sign-in again with the same two actions, so the
                // question returns after each failure until the player succeeds or declines.
                GameNotice::PushConfirm(
                    Text("notice_signIn"), [=] { SignInService(onSuccess, onFail); }, onFail);
            }
        });
}

}  // namespace hk::GameService
