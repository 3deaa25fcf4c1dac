/*
 * Builds the main menu on top of the common scene. Pages, header and tab bar come first, because
 * the boards added next look up their buttons in the HUD. `MenuScene` carries the common parts and
 * the menu from step to step, and finds buttons by board name. The guides and the controller come
 * last, when all they may look for is in place.
 */
#include "game/scenes/menu_scene.h"

#include "game/foundation/popups/board_settings.h"
#include "game/menu/armoury.h"
#include "game/menu/feature_buttons.h"
#include "game/menu/header.h"
#include "game/menu/lineups/hero_inventory.h"
#include "game/menu/lineups/hero_popups.h"
#include "game/menu/lineups/tower_info_popup.h"
#include "game/menu/lineups/tower_inventory.h"
#include "game/menu/menu.h"
#include "game/menu/menu_controller.h"
#include "game/menu/notice_popups.h"
#include "game/menu/shop/shop.h"
#include "game/menu/stages/board_select_level.h"
#include "game/menu/stages/tab_home.h"
#include "game/scenes/menu_guides.h"
#include "game/scenes/menu_online.h"
#include "game/scenes/menu_rewards.h"

namespace hk {
namespace {

// The page is hidden before `build` fills it, so pages start closed until a tab shows them.
Object& AddPage(Object& pages, std::string name, const Builder& build) {
    Object& page = kit::Box(pages, std::move(name)).Fill().Hidden();
    build(page);
    return page;
}

Menu& AddPagesAndBars(const Common& common) {
    // Leaves room for the header above and the tab bar below. Being added first, the pages also
    // lie behind both.
    Object& pages = kit::Box(common.hud, "Pages").Fill({.top = kHeaderHeight, .bottom = kTabBarHeight});
    AddHeader(common.hud, common.effects);
    Menu& menu = AddTabBar(common.hud);
    // Items that fly off as an effect land on the armoury's tab icon, so the tab bar must exist by
    // now.
    common.effects.itemTrans = menu.menuUIs[MenuTab::kArmoury]->object();
    // `tabs` is indexed by `MenuTab`, so this order must match that enumeration; with two entries
    // swapped, a tab would show the other's page.
    menu.tabs = {
        AddPage(pages, "PageShop", BuildTabShop),

        AddPage(pages, "PageTowers", BuildTowerInventory), AddPage(pages, "PageHome", BuildTabHome),
        AddPage(pages, "PageHeroes", BuildHeroInventory),  AddPage(pages, "PageArmoury", BuildArmoury),
    };
    // Awake from the start, since boards and guides look for what is on it.
    menu.tabs[MenuTab::kHome]->SetActive(true);
    return menu;
}

void AddCampaignScreens(const MenuScene& scene) {
    scene.AddBoard("BoardSettings", BuildBoardSettings);
    scene.AddBoard("BoardLanguage", BuildBoardLanguage);
    scene.AddBoard("BoardSelectLevel", BuildBoardSelectLevel);
    // Hosted with the boards in spite of its name, so it lies behind anything in the popup layer.
    scene.AddBoard("PopupNoticePlayContinue", BuildPopupNoticePlayContinue);
    scene.AddPopup("HeroInfoPopup", BuildHeroInfoPopup);
    scene.AddPopup("TowerInfoPopup", BuildTowerInfoPopup);
    scene.AddPopup("PopupNoticeUpgrade", BuildPopupNoticeUpgrade);
}

}  // namespace

// Puts "Open" before the board's name and searches the HUD: "BoardRate" gives "OpenBoardRate". A
// missing button throws at once, so a renamed board or button shows up while the menu is being
// built.
Object& MenuScene::ButtonOf(std::string_view boardName) const {
    const std::string name = std::string("Open").append(boardName);
    if (Object* button = hud.Find(name)) return *button;
    throw std::out_of_range("the menu has no button " + name);
}

void MenuScene::AddNotice(Object& board, std::vector<EventID> events) const {
    AddNoticeNode(ButtonOf(board.name()), board, std::move(events));
}

void BuildMenuScene(Object& scene) {
    const Common common = BuildCommon(scene);
    // Copies the references in `common`, so both names lead to the same objects.
    const MenuScene menu{common, AddPagesAndBars(common)};
    AddCampaignScreens(menu);
    AddRewardScreens(menu);
    // Has to follow the reward screens, which add the "BoardAds" that it fills.
    AddOnlineScreens(menu);

    AddMenuGuides(menu);
    scene.AddChild("Controller").Add<GameMenu_Controller>();
}

}  // namespace hk
