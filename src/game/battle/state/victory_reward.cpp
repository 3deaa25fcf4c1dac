/*
 * Works out what a battle pays from stage, level, waves and replay, and lists it as gifts. Gems
 * and crystals grow with the share of waves reached, while experience and pass points ignore it.
 */
#include "game/battle/state/victory_reward.h"

#include <array>
#include <cmath>

namespace hk {

std::vector<Gift> StageReward::Gifts() const {
    std::vector<Gift> gifts{GemGift(gem), CrystalGift(crystal), ExpGift(exp),
                            BattlePassPointGift(battlePassPoint)};
    // An early defeat can bring a share down to nothing: 12 crystals at wave 1 of 15 give 0.
    std::erase_if(gifts, [](const Gift& gift) { return gift.count <= 0; });
    return gifts;
}

namespace VictoryRewardCaculator {

// Needs maxWave above 0, as it is a divisor. Example: a replay of stage 5 at level index 1,
// reaching wave 10 of 15, has size 5 and base 1.125. Gems are 67.5, rounded to 68, of which 10/15
// gives 45; crystals are 11.25, rounded to 12, which gives 8. Experience is 1100 * 0.2 = 220, and
// pass points are 150 * 0.2 = 30.
StageReward GetReward(int stage, GameLevel level, int wave, int maxWave, bool playAgain) {
    // The order of the products matters: several amounts fall a hair beside a whole number.
    constexpr std::array kLevelFactor{0.3f, 0.45f, 0.6f};
    const int size = stage / 5 + maxWave / 5 + 1;
    const float base =
        (playAgain ? 0.5f : 1.0f) * (kLevelFactor.at(static_cast<int>(level)) * static_cast<float>(size));
    const auto byWavesReached = [&](float full) {
        return static_cast<int>(static_cast<float>(wave * Round(full)) / static_cast<float>(maxWave));
    };
    const auto byReplay = [&](int full) {
        return static_cast<int>(static_cast<float>(full) * (playAgain ? 0.2f : 1.0f));
    };
    return {.gem = byWavesReached(base * 60),
            .crystal = byWavesReached(base * 10),
            .exp = byReplay((stage + maxWave) * 50 + 100),
            .battlePassPoint = byReplay(maxWave * 10)};
}

// 20 stays 20, but 12 becomes 13, and 67.5 becomes 68.
int Round(float value) {
    return static_cast<int>(value) + (std::fmod(value, 10.0f) > 0 ? 1 : 0);
}

}  // namespace VictoryRewardCaculator
}  // namespace hk
