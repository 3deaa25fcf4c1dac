/*
 * Reads gifts from JSON, uses them and checks the save they end up in. Parsing refuses whatever
 * could not be given, so Use() works on gifts with a known kind, a known id and a positive count.
 * Tournament rewards are lists of the same gifts, picked by place.
 */
#include "game/foundation/rewards/gift.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/assets/data.h"
#include "game/foundation/state/game_datas.h"
#include "support/game_test.h"

namespace hk {
namespace {

using GiftTest = GameTest;
using testing::ElementsAre;

template <class T>
T Parse(std::string_view json) {
    T value;
    ParseData(json, "rewards.json", [&](const Data& data) { Read(data, value); });
    return value;
}

TEST_F(GiftTest, EveryKindOfAListReachesTheSave) {
    const auto gifts = Parse<std::vector<Gift>>(R"([
        {"gift": "gem", "count": 1}, {"gift": "crystal", "count": 2}, {"gift": "exp", "count": 3},
        {"gift": "keySpin", "count": 4}, {"gift": "luckyGrass", "count": 5},
        {"gift": "battlePassPoint", "count": 6}, {"gift": "item", "id": "soldier", "count": 7},
        {"gift": "hero", "id": "voka"}, {"gift": "tower", "id": "trap"}])");
    for (const Gift& gift : gifts) {
        gift.Use();
        // The second use doubles every count and shows that unlocking what is already unlocked
        // does no harm.
        gift.Use();
    }
    // Starting again makes the checks below read what was saved, not just what was in memory.
    Restart();

    using namespace GameDatas;
    EXPECT_THAT(
        (std::vector{Gem(), Crystal(), PlayerExpCurrent(), KeySpin(), LuckyGrass(), battlePassPoint()}),
        ElementsAre(2, 4, 6, 8, 10, 12));
    // A fresh save already holds 3 soldiers, and two uses of 7 add 14.
    EXPECT_EQ(GetQuantityItem(ItemID::soldier), 3 + 14);
    EXPECT_TRUE(IsUnlockedHero(HeroID::voka) && IsUnlockedTower(TowerID::trap));
}

TEST_F(GiftTest, AHugeCountFillsTheSaveRatherThanWrappingRound) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // The cap lies below the largest int, about 2.1 billion. Adding kHuge to a stored amount, even
    // to the 5 bombs, would overflow int, so the sum must be limited before it can wrap.
    constexpr int kMostSaved = 1'000'000'000;
    GameDatas::SetGem(kHuge);
    GameDatas::SetQuantityItem(ItemID::bomb, 5);
    GemGift(kHuge).Use();
    ItemGift(ItemID::bomb, kHuge).Use();
    EXPECT_EQ(GameDatas::Gem(), kMostSaved);
    EXPECT_EQ(GameDatas::GetQuantityItem(ItemID::bomb), kMostSaved);
}

TEST_F(GiftTest, AGiftThatCouldNotBeGivenIsRefused) {
    // In order: an unknown kind, a missing count, a count of zero, an unknown hero and an item
    // without an id.
    for (const char* json :
         {R"({"gift": "gold", "count": 1})", R"({"gift": "gem"})", R"({"gift": "gem", "count": 0})",
          R"({"gift": "hero", "id": "hero7"})", R"({"gift": "item", "count": 1})"}) {
        EXPECT_THROW(Parse<Gift>(json), AssetError) << json;
    }
}

TEST_F(GiftTest, TheTypeTellsIdsApartButNotCounts) {
    EXPECT_EQ(ItemGift(ItemID::bomb, 1).GetGiftType(), ItemGift(ItemID::bomb, 5).GetGiftType());
    EXPECT_NE(ItemGift(ItemID::freeze).GetGiftType(), ItemGift(ItemID::bomb).GetGiftType());
    // Items and towers both have an id called freeze, so the type must hold the kind as well as
    // the id.
    EXPECT_NE(ItemGift(ItemID::freeze).GetGiftType(), TowerGift(TowerID::freeze).GetGiftType());
}

TEST_F(GiftTest, PlacesAfterTheListedOnesShareOneReward) {
    const auto rewards = Parse<RewardTournament>(R"({
        "rewardTops": [[{"gift": "gem", "count": 30}], [{"gift": "gem", "count": 20}]],
        "rewardNormal": [{"gift": "exp", "count": 5}]})");
    // Places count from 1, so place 2 takes the second list, and place 3 is the first to fall
    // through to the normal reward.
    EXPECT_THAT(rewards.GetGift(2), ElementsAre(GemGift(20)));
    EXPECT_THAT(rewards.GetGift(3), ElementsAre(ExpGift(5)));
}

}  // namespace
}  // namespace hk
