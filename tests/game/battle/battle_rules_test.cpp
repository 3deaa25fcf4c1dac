/*
 * Pins two pure battle calculations to exact numbers, with no scene or battle running. The reward
 * test feeds GetReward fixed arguments and compares whole results. The pack test lets AppendPacks
 * fill an empty list and splits it into lanes and delays.
 */
#include <gmock/gmock.h>

#include "game/battle/state/victory_reward.h"
#include "game/battle/waves/spawn_enemies.h"

namespace hk {
namespace {

TEST(StageReward, FollowsTheFormulaToTheLastCoin) {
    using VictoryRewardCaculator::GetReward;
    EXPECT_EQ(GetReward(1, GameLevel::normal, 10, 10, false), (StageReward{55, 10, 650, 100}));
    // Against the line above, the last argument halves the first two amounts, with 27.5 becoming
    // 28, and leaves a fifth of the others: 650 / 5 = 130.
    EXPECT_EQ(GetReward(1, GameLevel::normal, 10, 10, true), (StageReward{28, 5, 130, 20}));
    EXPECT_EQ(GetReward(12, GameLevel::veryHard, 7, 15, true), (StageReward{50, 8, 290, 30}));
    EXPECT_EQ(GetReward(5, GameLevel::hard, 20, 20, false), (StageReward{162, 27, 1350, 200}));
    EXPECT_THAT(GetReward(1, GameLevel::normal, 1, 10, true).Gifts(),
                testing::ElementsAre(GemGift(2), ExpGift(130), BattlePassPointGift(20)));
}

TEST(EnemyPacks, WalkInRowsThatStaySymmetric) {
    struct Case {
        int count;
        int laneCount;
        std::vector<int> lanes;
        std::vector<float> delays;
    };
    // The first delay is 4 + 1 = 5, later rows wait 1, and a last pair takes lanes 1 and 2,
    // leaving the middle empty.
    for (const Case& each : {Case{5, 3, {0, 1, 2, 1, 2}, {5, 0, 0, 1, 0}},
                             Case{4, 2, {0, 1, 0, 1}, {5, 0, 1, 0}}, Case{3, 1, {0, 0, 0}, {5, 1, 1}}}) {
        std::vector<EnemyPack> packs;
        AppendPacks({.count = each.count, .timeSpawn = 1, .timeSpawnGroup = 4}, 0, each.laneCount, packs);
        std::vector<int> lanes;
        std::vector<float> delays;
        for (const EnemyPack& pack : packs) {
            lanes.push_back(pack.laneIndex);
            delays.push_back(pack.timeSpawn);
        }
        EXPECT_EQ(lanes, each.lanes);
        EXPECT_EQ(delays, each.delays);
    }
}

}  // namespace
}  // namespace hk
