/*
 * Leads the player through the menu as chains of hints, each waiting for a change in the game's
 * state, such as a shown tab or an open pop-up, rather than for the tap itself. The hero and tower
 * walks share `IEPickCard`, which leaves the card's pop-over locked; the calling walk has to
 * unlock it once the button in it has done its work. The upgrade walks add the price to the
 * player's currency before they hint the upgrade.
 */
#include "game/tutorial/menu/handles.h"

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/menu/stages/stage_map.h"
#include "game/online/profile/profile_boards.h"

namespace hk {
namespace {

/// Has the player open the pop-over of the unit's card, and leaves that locked open.
template <class Kind>
Routine IEPickCard(GameMenu_Tutorials* guide, Inventory<Kind>* inventory, typename Kind::ID id) {
    // A page makes its cards in its first frame.
    co_await EndOfFrame();
    // Locked before the card is hinted, so that the pop-over, once opened, stays for the hint that
    // points into it.
    inventory->itemAddition->lockItem = true;
    InventoryItem<Kind>* card = inventory->GetItem(id);
    co_await guide->HintButton(card->object(), [&] {
        // Both are needed: the card may be selected while its pop-over is closed, or the pop-over
        // may be open for another card.
        return inventory->itemSelected == card && inventory->itemAddition->object().activeSelf();
    });
}

}  // namespace

Routine GameMenu_Tutorials_HeroHandle::IEEquipHero(HeroID heroID) {
    const HeroDatabase& hero = *ResourcesData::GetHeroDatabase(heroID);
    // Leaves before a tab is hinted or the pop-over is locked, so there is nothing to undo.
    if (IsInLineup<HeroLineup>(hero)) co_return;
    co_await IEOpenTab(buttonTabHeroes, tabHeroes);
    co_await IEPickCard<HeroLineup>(this, heroInventory, heroID);
    co_await HintButton(buttonSelectHero, [&] { return IsInLineup<HeroLineup>(hero); });
    // `addition` has to be the same object as the inventory's `itemAddition`, or the lock set by
    // `IEPickCard` stays on.
    addition->lockItem = false;
}

Routine GameMenu_Tutorials_HeroHandle::IEUpgradeHero(HeroID heroID) {
    co_await IEOpenTab(buttonTabHeroes, tabHeroes);
    co_await IEPickCard<HeroLineup>(this, heroInventory, heroID);
    co_await HintButton(buttonInfoHero, [] { return Popup_UIs::IsPopupOpening("HeroInfoPopup"); });
    addition->lockItem = false;

    const HeroDatabase& hero = *ResourcesData::GetHeroDatabase(heroID);
    // Kept from before the upgrade, since the last hint ends on a rise: from level 3, it waits for
    // 4 or more. The price is likewise read while the old level still stands.
    const int level = hero.level();
    GameDatas::gemCache += hero.priceUpgrade();
    co_await HintButton(buttonUpgradeHero, [this] { return upgradePopup->activeSelf(); });
    co_await HintButton(buttonUpgrade, [&] { return hero.level() > level; });
}

Routine GameMenu_Tutorials_TowerHandle::IEUpgradeTower(TowerID towerID) {
    constexpr float kSecondsToAdmire = 1;
    constexpr const char* kPopup = "TowerInfoPopup";
    const TowerDatabase& tower = *ResourcesData::GetTowerDatabase(towerID);
    if (!IsInLineup<TowerLineup>(tower)) co_return;
    co_await IEOpenTab(buttonTabTower, tabTowers);
    co_await IEPickCard<TowerLineup>(this, towerInventory.get(), towerID);
    co_await HintButton(buttonInfoTower, [] { return Popup_UIs::IsPopupOpening(kPopup); });
    addition->lockItem = false;

    const int rank = tower.rank();
    GameDatas::crystalCache += tower.priceUpgrade();
    co_await HintButton(buttonUpgradeTower, [&] { return tower.rank() > rank; });
    // The end of the last hint has made every button active again, so without this the player
    // could tap elsewhere during the pause.
    Hold();
    co_await Seconds(kSecondsToAdmire);
    co_await HintButton(buttonExit, [] { return !Popup_UIs::IsPopupOpening(kPopup); });
}

Routine GameMenu_Tutorials_TowerHandle::IEEquipTower(TowerID towerID) {
    const TowerDatabase& tower = *ResourcesData::GetTowerDatabase(towerID);
    co_await IEOpenTab(buttonTabTower, tabTowers);
    co_await IEPickCard<TowerLineup>(this, towerInventory.get(), towerID);
    co_await HintButton(buttonSelectTower, [&] { return IsInLineup<TowerLineup>(tower); });
    addition->lockItem = false;
}

Routine GameMenu_Tutorials_PlayHandle::IEPlay(int stage, bool forcePlay) {
    constexpr float kSecondsToScroll = 1;
    co_await IEGoHomePage();
    // Keeps fingers off the map while it scrolls; the stage is hinted only after the scroll has
    // had its second.
    Hold();
    StageTable::Instance->ScrollToStage(stage);
    co_await RealSeconds(kSecondsToScroll);
    co_await HintButton(StageTable::Instance->GetStageItem(stage)->object(),
                        [] { return Board_UIs::Instance->IsBoardOpening("BoardSelectLevel"); });
    // This overload has no condition and nothing here ends it, so the shade and the hand stay
    // after the routine has finished. Without `forcePlay`, the walk ends at the open board with
    // the menu free.
    if (forcePlay) HintButton(*buttonPlay);
}

Routine GameMenu_Tutorials_ProfileHandle::IEEditProfile() {
    co_await HintButton(buttonProfile,
                        [this] { return Board_UIs::Instance->IsBoardOpening(profile->object()); });
    // The marks are set once the board is open, and the routine ends without waiting for the
    // player to act on them.
    profile->HintName(true);
    profile->HintBackup(true);
}

}  // namespace hk
