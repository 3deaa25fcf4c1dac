#pragma once

#include <vector>

#include "game/menu/menu.h"

namespace hk {

class ImageUI;

/// A page with a row of sub-pages, which is always entered at the first.
class TabUpgrade final : public Component, public IMenuItem {
public:
    std::vector<Ref<Object>> tabs;
    std::vector<Ref<ImageUI>> buttonTabs;

    void OnBegin() override { SelectTab(0); }
    void SelectTab(int index);
};

/// Lists the battle items, with the player's stock of each.
class TabItem final : public Component, public IMenuItem {
public:
    Ref<Object> rows;

private:
    void Start() override;
};

/// Lists the talent cards that a battle can offer.
class TabCard final : public Component, public IMenuItem {
public:
    Ref<Object> rows;

private:
    void Start() override;
};

/// A `TabUpgrade` over the items and the talents.
void BuildArmoury(Object& page);

}  // namespace hk
