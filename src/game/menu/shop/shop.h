#pragma once

#include "game/foundation/boards/boards.h"
#include "game/menu/menu.h"
#include "game/menu/shop/shop_view.h"

namespace hk {

/// The shop as a page of the menu. It asks for attention while a video is left.
class TabShop final : public Component, public IMenuItem, public INotice {
public:
    Ref<ShopView> shopView;

    void OnBegin() override { shopView->ViewCrystal(); }
    bool NoticeActivate() override { return shopView->HasVideo(); }
};

/// The shop as a board, which can open over anything, a battle included.
class BoardShop final : public Component, public IBoard {
public:
    Ref<ShopView> shopView;

    void OnBegin() override { shopView->ViewCrystal(); }
};

void BuildTabShop(Object& page);
void BuildBoardShop(Object& root);

}  // namespace hk
