/*
 * Runs the menu's tab bar and the drifting background of its pages. AddTabBar creates the buttons
 * from a fixed table, and a tap passes the button's index to Menu::SelectTab, which shows the page
 * with that index and lights the button through its animator. Buttons, pages and the MenuTab
 * constants are matched by position alone, so their orders have to agree. The caller must fill the
 * tabs before Start selects the home page.
 */
#include "game/menu/menu.h"

#include <array>

#include "engine/animation/animator.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/popups/game_notice.h"

namespace hk {
namespace {

// Shared by the transitions in AddTabButton and by MenuUIItem::Activate, which have to name the
// same parameter.
constexpr const char* kActivate = "activate";

struct TabLook {
    const char* name;
    const char* icon;
    const char* caption;
};

// The order is that of the MenuTab constants: "TabHome" stands at index 2, which is
// MenuTab::kHome.
constexpr std::array kTabLooks{
    TabLook{"TabShop", "menu/tabs/shop", "tab_shop"},
    TabLook{"TabTowers", "menu/tabs/towers", "tab_towers"},
    TabLook{"TabHome", "menu/tabs/home", "tab_home"},
    TabLook{"TabHeroes", "menu/tabs/heroes", "tab_heroes"},
    TabLook{"TabArmoury", "menu/tabs/armoury", "tab_armoury"},
};

/// A lit button widens, raises its plate and lets its icon stand out over the bar.
MenuUIItem& AddTabButton(Object& row, const TabLook& look) {
    constexpr float kSeconds = 0.22f;

    auto button = kit::Box(row, look.name, {200, kTabBarHeight}).Flex();
    auto plate = kit::Surface(button, "menu/tabs/lit", {}).Fill({2, -14, 2, -10});
    auto icon = kit::Icon(button, look.icon, 180);
    auto caption =
        kit::Label(button, "Caption", kit::Key(look.caption), 36).Dock(Align::Bottom, 52, {10, 0, 10, 10});
    kit::Tappable(button)->pressedScale = 0.97f;

    // Captures copies because the animator keeps calling it after this function has returned. From
    // 0 to 1 the flex goes from 1 to 1.35, the icon's scale from 0.64 to 0.96 and its height from
    // 17 to 51. The back easing can overshoot 1, hence the clamp on the plate's alpha.
    const auto light = [=](float lit) {
        button.Flex(1 + 0.35f * lit);
        plate.Tint(kWhite.WithAlpha(Clamp01(lit)));
        icon.Scale(0.64f + 0.32f * lit).object().transform().SetLocalPosition({0, 17 + 34 * lit});
        caption.Tint(Lerp(kit::kMuted, kWhite, lit));
    };
    // The "dark" state drives nothing, so the unlit look has to be set by hand. Starting there
    // also spares unselected buttons a fade-out when the menu opens.
    light(0);
    auto& animator = button.Add<Animator>();
    animator.realTime = true;
    animator.AddState("dark").When(kActivate, true, "on");
    animator.AddState("on", kSeconds)
        .Drive({{0, 0, Ease::back}, {kSeconds, 1}}, light)
        .When(kActivate, false, "off");
    animator.AddState("off", kSeconds)
        .Drive({{0, 1, Ease::out}, {kSeconds, 0}}, light)
        .When(kActivate, true, "on");
    return button.Add<MenuUIItem>();
}

}  // namespace

void MenuUIItem::Activate(bool value) {
    Require<Animator>().SetBool(kActivate, value);
}

void Menu::SelectTab(int tabIndex) {
    // With four pages, a tap on the button at index 4 brings up the notice at that button and
    // leaves the current page as it is.
    if (tabIndex >= std::ssize(tabs))
        return GameNotice::PushNoticeCommingSoon(menuUIs.at(tabIndex)->position());

    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->SetActive(i == tabIndex);
        menuUIs[i]->Activate(i == tabIndex);
        if (i != tabIndex) continue;
        tabs[i]->Require<IMenuItem>().OnBegin();
        // Null on the first selection, when there is no page to leave.
        if (tabSelected) tabSelected->Require<IMenuItem>().OnClose();
        tabSelected = tabs[i];
    }
}

void TiledBackground::Update() {
    t_ += Time::realDelta();
    // Computed from the total time rather than added up in the image: at a speed of 0.03 the tiles
    // have moved by 0.3 on both axes after ten seconds.
    Require<Image>().tileOffset = offset * t_ * speed;
}

Menu& AddTabBar(Object& hud) {
    auto bar = kit::Surface(hud, "footer", {}).Named("TabBar").Dock(Align::Bottom, kTabBarHeight + 14);
    auto& menu = bar.Add<Menu>();
    auto row = kit::Row(bar, 0).Dock(Align::Bottom, kTabBarHeight - 10);
    for (const TabLook& look : kTabLooks) {
        MenuUIItem& item = AddTabButton(row, look);
        // The row holds only these buttons, so the sibling index equals the position in kTabLooks
        // and in menuUIs. It is captured by value, since the item reference ends with the loop
        // pass.
        item.Require<Button>().OnClick(
            menu, [&menu, index = item.object().siblingIndex()] { menu.SelectTab(index); });
        menu.menuUIs.emplace_back(item);
    }
    return menu;
}

void AddPageBackground(Object& page) {
    constexpr float kTilesPerSecond = 0.03f;
    // Reaches under the header and the tab bar, whose edges are see-through.
    auto cloth = kit::Box(page, "Background").Fill({0, -60, 0, -60});
    cloth.Add<Image>("pictures/backdrop", Image::Mode::Cover);
    auto pattern = kit::Box(cloth, "Pattern").Fill();
    pattern.Add<Image>("menu/tabs/pattern", Image::Mode::Tile);
    pattern.Add<TiledBackground>().speed = kTilesPerSecond;
}

}  // namespace hk
