#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// A page of the menu's tab bar.
class IMenuItem {
public:
    virtual ~IMenuItem() = default;
    /// The page has been entered.
    virtual void OnBegin() {}
    /// The page has been left; the next one has had its `OnBegin` by now.
    virtual void OnClose() {}
};

/// The pages' places in the tab bar.
namespace MenuTab {
inline constexpr int kShop = 0;
inline constexpr int kTowers = 1;
inline constexpr int kHome = 2;
inline constexpr int kHeroes = 3;
inline constexpr int kArmoury = 4;
}  // namespace MenuTab

/// One button of the tab bar, lit through the `Animator` of its object.
class MenuUIItem final : public Component {
public:
    void Activate(bool value);
};

/// The tab bar: shows one page at a time, the home page first.
class Menu final : public SceneInstance<Menu> {
public:
    /// The pages, each with an `IMenuItem`, in the order of their buttons.
    std::vector<Ref<Object>> tabs;
    /// A button beyond the last page announces a feature that is still to come.
    std::vector<Ref<MenuUIItem>> menuUIs;
    Ref<Object> tabSelected;

    void SelectTab(int tabIndex);

private:
    void Start() override { SelectTab(MenuTab::kHome); }
};

inline constexpr float kTabBarHeight = 190;

/// Adds the bar with its buttons, "TabShop" to "TabArmoury". The caller gives it its `tabs`.
Menu& AddTabBar(Object& hud);

/// Adds the slowly drifting cloth that lies behind a page.
void AddPageBackground(Object& page);

/// Slides the tiles of its object's `Image` for ever, also while the game is paused.
class TiledBackground final : public Component {
public:
    Vec2 offset{1, 1};
    /// Tiles a second.
    float speed = 1;

private:
    void Update() override;

    float t_ = 0;
};

}  // namespace hk
