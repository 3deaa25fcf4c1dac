/*
 * The callback runs after the lower balance has been stored, so it already reads what is left; a
 * shortage changes nothing and skips the callback.
 */
#include "game/foundation/state/game_purchaser.h"

#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"

namespace hk::GamePurchaser {

// The balance includes lent credit, and one equal to the price is enough.
void UseCrystal(int crystal, const std::function<void()>& callback) {
    if (GameDatas::Crystal() < crystal) return GameNotice::PushNoticeNotEnoughCrystal();
    GameDatas::SetCrystal(GameDatas::Crystal() - crystal);
    Call(callback);
}

void UseGem(int gem, const std::function<void()>& callback) {
    if (GameDatas::Gem() < gem) return GameNotice::PushNoticeNotEnoughGem();
    GameDatas::SetGem(GameDatas::Gem() - gem);
    Call(callback);
}

}  // namespace hk::GamePurchaser
