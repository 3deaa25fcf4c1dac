#pragma once

#include <vector>

#include "game/foundation/rewards/gift.h"
#include "game/foundation/state/ids.h"

namespace hk {

struct StageReward {
    int gem = 0;
    int crystal = 0;
    int exp = 0;
    int battlePassPoint = 0;

    /// In that order, without the amounts of zero.
    std::vector<Gift> Gifts() const;
    bool operator==(const StageReward&) const = default;
};

/// What a finished stage pays; the level board previews it with the same formula.
namespace VictoryRewardCaculator {

/// `wave` is the wave reached, and `playAgain` is true when no new star was earned.
StageReward GetReward(int stage, GameLevel level, int wave, int maxWave, bool playAgain);
/// Truncates, and adds one to all but the exact multiples of ten.
int Round(float value);

}  // namespace VictoryRewardCaculator
}  // namespace hk
