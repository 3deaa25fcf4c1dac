/*
 * Gives the tower menus one way to colour a price by the player's gold and to raise a notice over
 * a tower point.
 */
#include "game/battle/towers/tower_prices.h"

#include "engine/ui/label.h"
#include "game/battle/hud/notice_popup.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/tower_handle.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"

namespace hk {

void ShowPrice(Label& label, int price) {
    constexpr Color kTooDear{1, 0, 0, 1};
    label.SetText(std::to_string(price));
    // Gold equal to the price is enough, as in UpgradeItem::enoughGold.
    label.color = GamePlay_Data::Gold() >= price ? kWhite : kTooDear;
}

void ShowNotEnoughGold(const TowerPoint& point) {
    ShowTowerNotice(point, Format("{0} {1}", Text("notice_not_enough_gold"), TextIcon::gold));
}

void ShowTowerNotice(const TowerPoint& point, const std::string& text) {
    auto* notice = Popup_UIs::OpenPopup<NoticePopup>("NoticePopup");
    if (!notice) return;
    // Switching the popup off first makes the next line a fresh activation, even if it was already
    // showing.
    notice->object().SetActive(false);
    notice->object().SetActive(true);
    notice->Setup(text, InterfacePosition(point));
}

}  // namespace hk
