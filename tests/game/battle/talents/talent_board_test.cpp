/*
 * Checks how talents are drawn and dealt, and what they do once added. The board deals four cards
 * from the databases, using a weighted draw that takes each pick out of its pool.
 * Talent::AddTalent then applies a talent, which may summon allies or send an item to its slot in
 * the item table.
 */
#include "game/battle/talents/talent_board.h"

#include <set>

#include "game/battle/items/item_table.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/talents/talent.h"
#include "game/combat/allies/support.h"
#include "game/combat/navigation/wayfold.h"
#include "support/battle_test.h"

namespace hk {
namespace {

using TalentBoardTest = BattleTest;

TEST_F(TalentBoardTest, EveryDealIsTwoAndTwoDifferentTalentsAndAllComeUpInTime) {
    auto& board = GamePlay_Controller::Instance->OpenAndReturnBoard(BoardSelectTalent::kName)
                      ->Require<BoardSelectTalent>();
    std::set<TalentID> offered;
    for (int deal = 0; deal < 150; ++deal) {
        board.Setup();
        Wait(0.3f);
        // A set drops duplicates, so a size of four proves that the four cards differ.
        std::set<TalentID> dealt;
        int towers = 0;
        for (const TalentItem* card : board.talentItems) {
            dealt.insert(card->database()->talentID);
            towers += card->database()->isTower ? 1 : 0;
        }
        ASSERT_EQ(dealt.size(), 4);
        ASSERT_EQ(towers, 2);
        // merge moves elements out of dealt, so the checks on its size have to come first.
        offered.merge(dealt);
    }
    EXPECT_EQ(offered.size(), BoardSelectTalent::GetDatabases().size());
}

TEST_F(TalentBoardTest, AWeightlessTalentIsNeverDrawnAndAPoolWithoutWeightGivesNone) {
    TalentDatabase_item never;
    never.percentageSpawn = 0;
    const TalentDatabase_item always;
    BoardSelectTalent::Pool pool{&never, &always};
    EXPECT_EQ(BoardSelectTalent::GetTalentRandom(pool), &always);
    // The first draw removed its pick, which leaves only the talent of weight 0; the draw then
    // gives null and leaves the pool as it was.
    EXPECT_EQ(BoardSelectTalent::GetTalentRandom(pool), nullptr);
    EXPECT_EQ(pool, BoardSelectTalent::Pool{&never});
    pool.clear();
    EXPECT_EQ(BoardSelectTalent::GetTalentRandom(pool), nullptr);
}

TEST_F(TalentBoardTest, SummonsLandOnWalkableGroundAndItemsReachTheirSlots) {
    for (const TalentDatabase* talent : BoardSelectTalent::GetDatabases()) {
        const auto* item = dynamic_cast<const TalentDatabase_item*>(talent);
        // The quantity is read before the talent is added, as the check is for a gain of exactly
        // one.
        const int before = item ? ItemTable::GetItemElement(item->itemID)->Quantity() : 0;
        Talent::AddTalent(talent->talentID);
        if (!item) continue;
        Wait(1.5f);
        EXPECT_EQ(ItemTable::GetItemElement(item->itemID)->Quantity(), before + 1) << Name(item->itemID);
    }
    const auto allies = scene().GetAllInChildren<Support_Data>();
    EXPECT_EQ(allies.size(), 3);
    for (const Support_Data* ally : allies) {
        // Ground that is walkable is its own nearest walkable point, so the distance must be about
        // zero.
        EXPECT_NEAR(Distance(Wayfold2D::current()->NearestWalkable(ally->position()), ally->position()), 0,
                    0.05f);
    }
}

}  // namespace
}  // namespace hk
