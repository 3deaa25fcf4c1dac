/*
 * Adds the menu's tutorial guides and hands them the buttons and pages they refer to. Each helper
 * looks its targets up in the finished menu, by tab, by type or by board name, so those pages,
 * popups and boards must have been added before. `AddMenuGuides` then gives the guides one shared
 * hand and one shared shade.
 */
#include "game/scenes/menu_guides.h"

#include "game/foundation/kit/kit.h"
#include "game/menu/lineups/hero_popups.h"
#include "game/menu/lineups/tower_info_popup.h"
#include "game/menu/stages/board_select_level.h"
#include "game/online/profile/profile_boards.h"
#include "game/scenes/menu_scene.h"
#include "game/tutorial/character_talk.h"
#include "game/tutorial/hand.h"
#include "game/tutorial/menu/sequences.h"

namespace hk {
namespace {

void AddHeroGuide(const MenuScene& scene) {
    auto& guide = scene.guides.Add<GameMenu_Tutorials_HeroHandle>();
    guide.buttonTabHeroes = scene.menu.menuUIs[MenuTab::kHeroes]->object();
    guide.tabHeroes = scene.menu.tabs[MenuTab::kHeroes];
    // The page itself must carry the `HeroInventory`, and the two buttons below come from that
    // inventory's own addition.
    guide.heroInventory = guide.tabHeroes->Require<HeroInventory>();
    guide.addition = guide.heroInventory->itemAddition;
    guide.buttonSelectHero = guide.addition->buttonUse;
    guide.buttonInfoHero = guide.addition->buttonInfo;

    // The result is dereferenced at once, so the popup has to be in the popup layer by now, though
    // it is still closed.
    const HeroInfoPopup& popup = *scene.popups.GetInChildren<HeroInfoPopup>();
    guide.buttonUpgradeHero = popup.buttonUpgrade;
    guide.upgradePopup = popup.upgradePopup->object();
    // A second upgrade button, on the popup nested in the hero's popup; `buttonUpgradeHero` is the
    // outer one.
    guide.buttonUpgrade = popup.upgradePopup->buttonUpgrade;
}

void AddTowerGuide(const MenuScene& scene) {
    auto& guide = scene.guides.Add<GameMenu_Tutorials_TowerHandle>();
    guide.buttonTabTower = scene.menu.menuUIs[MenuTab::kTowers]->object();
    guide.tabTowers = scene.menu.tabs[MenuTab::kTowers];
    guide.towerInventory = guide.tabTowers->Require<TowerInventory>();
    guide.addition = guide.towerInventory->itemAddition;
    guide.buttonSelectTower = guide.addition->buttonUse;
    // For towers the rank-up button fills the role that `buttonInfo` has in the hero guide, so
    // changing it also moves this guide's target.
    guide.buttonInfoTower = guide.addition->buttonRankUp;

    const TowerInfoPopup& popup = *scene.popups.GetInChildren<TowerInfoPopup>();
    guide.buttonUpgradeTower = popup.buttonUpgrade;
    guide.buttonExit = popup.buttonExit;
}

void AddPlayGuide(const MenuScene& scene) {
    auto& guide = scene.guides.Add<GameMenu_Tutorials_PlayHandle>();
    guide.buttonHome = scene.menu.menuUIs[MenuTab::kHome]->object();
    guide.tabHome = scene.menu.tabs[MenuTab::kHome];
    // The play button is the one on the level board, not one on the home page, so that board must
    // exist already.
    guide.buttonPlay = scene.boards.GetInChildren<BoardSelectLevel>()->buttonPlay;
}

void AddProfileGuide(const MenuScene& scene) {
    auto& guide = scene.guides.Add<GameMenu_Tutorials_ProfileHandle>();
    // Throws if the HUD has no "OpenBoardProfilePlayer".
    guide.buttonProfile = scene.ButtonOf("BoardProfilePlayer");
    guide.profile = scene.boards.GetInChildren<BoardProfilePlayer>();
}

}  // namespace

void AddMenuGuides(const MenuScene& scene) {
    AddHeroGuide(scene);
    AddTowerGuide(scene);
    AddPlayGuide(scene);
    AddProfileGuide(scene);

    FocusShade& shade = AddFocusShade(scene.guides);
    auto front = kit::Box(scene.guides, "Front").Fill();
    // The hand and the talking character share this box, so its canvas order applies to both.
    front.Add<Canvas>().order = GameMenu_Tutorials::kHandOrder;
    Hand& hand = AddHand(front);
    // Reaches just the guides added so far. One added further down, such as the stage guide, gets
    // no hand or shade from this loop.
    scene.guides.ForEach<GameMenu_Tutorials>([&](GameMenu_Tutorials& guide) {
        guide.hand = hand;
        guide.shade = shade;
    });
    scene.guides.Add<GameMenu_Tutorials_Stage>().andorTalk =
        AddCharacterTalk(front, "AndorTalk", HeroID::andor, true);
}

}  // namespace hk
