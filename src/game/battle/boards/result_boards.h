#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/label.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/effects/gift_preview.h"
#include "platform/date_time.h"

// The boards that end a battle. The game is paused behind them, so they run in real time.

namespace hk {

/// Offers the stage's rewards a second time for a video, once.
class BoostReward final : public Component {
public:
    Ref<Object> buttonWatchVideo;
    Ref<Object> claimedObj;
    Ref<Skeleton> box;
    std::string stateIdle = "idle";
    std::string stateOpen = "open";
    std::string stateOpenIdle = "idle_open";

    void Setup(std::vector<Gift> gifts) { gifts_ = std::move(gifts); }
    void WatchVideo();
    void Claim();

private:
    void Start() override;

    std::vector<Gift> gifts_;
};

/// The victory or defeat board: it lists the rewards one by one, and then grants them.
class BoardSummary final : public Component, public IBoard {
public:
    Ref<Label> stageText;
    Ref<RewardsList> rewardsList;
    Ref<BoostReward> boostReward;
    /// Set by whoever opens the board.
    std::vector<Gift> gifts;

    void OnBegin() override { Setup(); }
    void Setup();
    /// The board's animation calls it, and holds still until the rows are there.
    void GenerateRewards() { StartRoutine(IEGenerateRewards()); }
    void Continue();

private:
    /// A player who leaves before the last row has earned the rewards all the same.
    void OnDestroy() override { Grant(); }
    Routine IEGenerateRewards();
    void Grant();

    bool granted_ = false;
};

/// Tells how far a tournament battle got, and whether its result was uploaded.
class BoardUpdateTournament final : public Component, public IBoard {
public:
    Ref<Label> noticeText;
    Ref<Label> waveText;
    Ref<Label> timeText;

    void Setup(bool success, int wave, TimeSpan playTime) const;
    void Continue();
};

/// Counts the stars aloud as they land.
class SummaryCountdown final : public Component {
public:
    Ref<Label> numberText;

    void SetNumber(int number) const;
    void End() const;
};

/// The crest over a result, which makes its entrance and then idles.
class VictoryLogo final : public Component {
public:
    std::string stateAppear = "appear";
    std::string stateIdle = "idle";

private:
    void OnEnable() override;
};

/// A star that slams into its socket when it is switched on.
class VictoryStar final : public Component {
private:
    void OnEnable() override;
};

void BuildBoardVictory(Object& root);
void BuildBoardDefeat(Object& root);
void BuildBoardUpdateTournament(Object& root);

}  // namespace hk
