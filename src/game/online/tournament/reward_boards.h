#pragma once

#include <span>
#include <vector>

#include "game/foundation/effects/gift_preview.h"
#include "game/online/tournament/tournament_records.h"

// The two panels that a tournament's tab switches on. Their close buttons switch them off.
namespace hk {

class HeroesUsed;
class ImageUI;

/// The reward table of a tournament, from "catalogue/tournament_rewards.json".
const RewardTournament& TournamentRewards(TournamentType type);

/// What one place wins, and who holds it now.
class TournamentRewardItem final : public Component {
public:
    Ref<RewardsList> rewards;
    Ref<Label> playerNameText;
    Ref<ImageUI> rankIcon;
    Ref<HeroesUsed> heroesUsed;

    /// `topIndex` counts from 1; `playerData` is none for a place that is free.
    void Setup(std::span<const Gift> gifts, const PlayerRankStruct* playerData, int topIndex);
};

/// What each place of the season wins.
class BoardRewardTournament final : public Component {
public:
    /// The places with a reward of their own. One more line stands for all the rest.
    static constexpr int kListedPlaces = 5;

    const RewardTournament* data = nullptr;
    std::vector<Ref<TournamentRewardItem>> tournamentRewardItems;

    /// `playerDatas` is the top of the ranking.
    void Setup(std::span<const PlayerRankStruct> playerDatas);
};

/// Tells the player which place they have claimed. It only shows the gifts; the reward popup grants them.
class BoardNoticeRewardTournament final : public Component {
public:
    const RewardTournament* rewardTournament = nullptr;
    Ref<Label> describeText;
    Ref<RewardsList> gifts;

    void Setup(int topIndex);
};

BoardRewardTournament& AddBoardRewardTournament(Object& parent, const RewardTournament& rewards);
BoardNoticeRewardTournament& AddBoardNoticeRewardTournament(Object& parent, const RewardTournament& rewards);

}  // namespace hk
