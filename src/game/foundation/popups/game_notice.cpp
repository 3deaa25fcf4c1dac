/*
 * Opens a popup by its name through Popup_UIs and hands it the text, the position or the actions;
 * when OpenPopup returns null, the call shows nothing. The ready-made notices look their text up
 * by key and pass through PushNotice, PushDescription or PushConfirm.
 */
#include "game/foundation/popups/game_notice.h"

#include "game/foundation/boards/boards.h"
#include "game/foundation/popups/common_popups.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"

namespace hk::GameNotice {

void PushNotice(const std::string& text) {
    if (auto* popup = Popup_UIs::OpenPopup<PopupNotice>("PopupNotice")) popup->Show(text);
}

void PushNoticeCommingSoon() {
    PushNotice(Text("comming_soon"));
}

void PushNoticeCommingSoon(Vec2 position) {
    PushDescription(Text("comming_soon"), position);
}

void PushDescription(const std::string& text, Vec2 position) {
    if (auto* popup = Popup_UIs::OpenPopup<Description>("Description")) popup->Setup(text, position);
}

void PushConfirm(const std::string& text, Action callback, Action cancel) {
    auto* popup = Popup_UIs::OpenPopup<PopupConfirm>("PopupConfirm");
    if (popup) popup->Show(text, std::move(callback), std::move(cancel));
}

void PushConfirmWatchAds(Action callback) {
    PushConfirm(Text("notice_confirmWatchAds"), std::move(callback));
}

// OpenBoardShop goes in as the callback and the cancel action keeps its empty default, so the
// popup has nothing to run for a refusal.
void PushNoticeNotEnoughCrystal() {
    PushConfirm(Text("notice_notEnoughCrystal", TextIcon::crystal), OpenBoardShop);
}

void PushNoticeNotEnoughGem() {
    PushConfirm(Text("notice_notEnoughGem", TextIcon::gem), OpenBoardShop);
}

void OpenBoardShop() {
    Board_UIs::Instance->OpenBoard("BoardShop");
}

}  // namespace hk::GameNotice
