/*
 * Checks the item tray's counts: what a slot shows, which stock a use takes from, and how a free
 * item refills with time. Changes to the saved quantity reach the slot at once, so no test has to
 * wait for them.
 */
#include "game/battle/items/item_table.h"

#include "engine/ui/label.h"
#include "game/foundation/state/game_datas.h"
#include "support/battle_test.h"

namespace hk {
namespace {

using ItemTableTest = BattleTest;

TEST_F(ItemTableTest, ExtrasAreSpentBeforeTheSavedStock) {
    ItemTableElement& slot = *ItemTable::GetItemElement(ItemID::bomb);
    EXPECT_FALSE(slot.object().activeSelf());
    GameDatas::SetQuantityItem(ItemID::bomb, 1);
    EXPECT_TRUE(slot.object().activeSelf());
    slot.AddExtra(1);
    EXPECT_EQ(slot.quantityText->text(), "1<color=green>+1</color>");

    slot.UseItem();
    EXPECT_EQ(slot.quantityText->text(), "1");
    // The use took the extra item, so the saved one is still there. The next use takes that, and
    // the slot hides.
    EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::bomb), 1);
    slot.UseItem();
    EXPECT_EQ(slot.CreateObject(), nullptr);
    EXPECT_FALSE(slot.object().activeSelf());
}

TEST_F(ItemTableTest, HellFireRefillsUpToItsMaximumWithTheTrayHidden) {
    const ItemTableElement& slot = *ItemTable::GetItemElement(ItemID::hellFire);
    const auto& item = dynamic_cast<const ItemFreeDatabase&>(*slot.database());
    ItemTable::Instance->SwapItems();
    ItemTable::Instance->lockSwap = true;
    // The first swap hid the tray. This one is refused because of the lock, so the tray stays
    // hidden.
    ItemTable::Instance->SwapItems();
    EXPECT_FALSE(ItemTable::Instance->itemShowing());

    Wait(item.timeReload - 1);
    EXPECT_EQ(slot.Quantity(), 1);
    Wait(2);
    EXPECT_EQ(slot.Quantity(), 2);
    // Longer than the missing charges need, so the count would pass the maximum if nothing held it
    // there.
    Wait(item.timeReload * static_cast<float>(item.max));
    EXPECT_EQ(slot.Quantity(), item.max);
}

}  // namespace
}  // namespace hk
