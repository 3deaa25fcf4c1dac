/*
 * Drops battle items into a small arena and measures what they do to enemies, and when they return
 * to the pool. Items go through the same path as in play: taken from the pool, begun, then dropped
 * or cancelled. The fixture counts the uses that the items report, so a test can tell a spent item
 * from one put back.
 */
#include "game/battle/items/item_objects.h"

#include "game/battle/items/item_templates.h"
#include "game/combat/core/affect.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/pooling.h"
#include "support/arena.h"

namespace hk {
namespace {

class ItemObjectsTest : public ArenaTest {
protected:
    ItemObjectsTest() { RegisterItemTemplates(); }

    template <class Item>
    Item& Hold(std::string_view source) {
        auto& item = PoolingManager::Take<Item>(source);
        // Set before the item begins, and again on each take, because a pooled item may be one
        // that was used before.
        item.action = [this] { ++uses; };
        item.OnBegin();
        return item;
    }

    // The share of full health that is gone, from 0 to 1, which makes enemies of different
    // strength comparable.
    static float Lost(const Object& enemy) { return 1 - Hp(enemy) / enemy.Require<Base_Data>().hpMax(); }

    int uses = 0;
};

TEST_F(ItemObjectsTest, BombTakesASmallerShareOfABossAndNothingOutOfRange) {
    Object& raider = AddEnemy(EnemyID::enemy1);
    Object& bat = AddEnemy(EnemyID::enemy4);
    Object& boss = AddEnemy(EnemyID::enemy27);
    Object& far = AddEnemy(EnemyID::enemy1, 4);
    auto& bomb = Hold<ItemBomb>("Item_bomb");
    // With no flat damage, what is lost is only the share of full health: a fifth, or a tenth for
    // the boss.
    bomb.damage = 0;
    bomb.OnDrop({0, 0});

    EXPECT_NEAR(Lost(raider), 0.2f, 1e-4f);
    EXPECT_NEAR(Lost(bat), 0.2f, 1e-4f);
    EXPECT_NEAR(Lost(boss), 0.1f, 1e-4f);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(uses, 1);
    Wait(3);
    EXPECT_EQ(CountShown("Bomb") + CountShown("Item_bomb"), 0);
}

TEST_F(ItemObjectsTest, FreezeHoldsEnemiesForItsTime) {
    Object& raider = AddEnemy(EnemyID::enemy1);
    auto& orb = Hold<ItemFreeze>("Item_freeze");
    orb.OnDrop({0, 0});
    // One step lets the freeze take hold before the position is noted.
    Step();
    const Vec2 held = raider.position();
    Wait(orb.timeFreeze - 0.1f);
    EXPECT_EQ(raider.position(), held);
    Wait(0.5f);
    EXPECT_NE(raider.position(), held);
}

TEST_F(ItemObjectsTest, PoisonSpreadsAlongTheRoadAsFarAsThatGoes) {
    // A copy, so the points outlast the arenas that are replaced below.
    const Lane road = Map::GetPoints().front();
    // Seven clouds fit the landing point with three on either side. Near an end one side is
    // missing, which leaves 1 + 3 = 4, and 1.1 units off the road there is a single cloud.
    const std::pair<Vec2, int> cases[] = {
        {road[9], 7}, {road[1], 4}, {road.back(), 4}, {road[9] + Vec2{1.1f, 0}, 1}};
    for (const auto& [point, clouds] : cases) {
        // A new arena for each case keeps the last one's clouds out of the count.
        NewArena();
        Hold<ItemPoison>("Item_posion").OnDrop(point);
        Wait(2.5f);
        EXPECT_EQ(CountShown("Poison"), clouds) << point.x << ", " << point.y;
        EXPECT_EQ(CountShown("Item_posion"), 0);
    }
}

TEST_F(ItemObjectsTest, PoisonHurtsAndSlowsAtOnce) {
    Object& raider = AddEnemy(EnemyID::enemy1);
    auto& flask = Hold<ItemPoison>("Item_posion");
    flask.damage = 0;
    flask.OnDrop({0, -0.4f});
    ASSERT_TRUE(WaitUntil([this] { return CountShown("Poison") > 0; }, 1));
    // Checked as soon as the first cloud shows, so the first hundredth of health must go without
    // delay. The bound sits just below 0.01 for rounding.
    EXPECT_GE(Lost(raider), 0.0099f);
    EXPECT_FLOAT_EQ(raider.Require<Base_Affect>().slowIntensity(), 0.2f);
}

TEST_F(ItemObjectsTest, ASquadKeepsItsItemOutOfThePoolUntilItsLastSoldierFalls) {
    auto& first = Hold<ItemSoldier>("Item_soldier");
    // The finger goes back over the slot, and the item is dropped before it has been shown again.
    first.object().SetActive(false);
    first.OnDrop({0, 0});
    auto& second = Hold<ItemSoldier>("Item_soldier");
    // The first item is hidden but its squad still lives, so the pool must not hand it out a
    // second time.
    EXPECT_NE(&first, &second);
    second.OnCancel();
    EXPECT_EQ(uses, 1);
    ASSERT_EQ(CountShown("Ally_soldier"), 3);

    // No enemies were added, so the units found here are the squad.
    for (Base_Data* soldier : scene().GetAllInChildren<Base_Data>()) Kill(soldier->object());
    EXPECT_TRUE(WaitUntil([&] { return !first.object().activeSelf(); }, 5));
}

}  // namespace
}  // namespace hk
