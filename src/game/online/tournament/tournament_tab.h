#pragma once

#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/pooling.h"
#include "game/online/tournament/tournament_records.h"

namespace hk {

class BoardNoticeRewardTournament;
class BoardRewardTournament;
class HeroRankDisplayItem;
class ImageMaterial;
struct RewardTournament;
struct Version;

/// One tournament's page. Whenever it is shown it signs in, checks the version and the operator's switch, and
/// downloads the season; if that has long been over, it asks for the next one.
class TournamentTab : public Component, public ITab {
public:
    ElementStruct playerRankItems;
    Ref<Object> noticeNoData;
    /// The share of the season that is still to run.
    Ref<Slider> progress;
    Ref<Label> stageText;
    Ref<Label> durationText;
    Ref<Label> noticeText;
    Ref<ImageMaterial> buttonPlayUI;
    Ref<Button> buttonClaim;
    Ref<BoardRewardTournament> boardReward;
    Ref<BoardNoticeRewardTournament> boardNoticeReward;
    const RewardTournament* rewardTournament = nullptr;

    TournamentType type() const { return type_; }
    /// As of the last time that the tab read the clock.
    bool canPlay() const { return started_ && !ended_; }

    void OnBegin() override;
    void Play();
    void ClaimReward();
    void OpenBoardReward() const;

protected:
    explicit TournamentTab(TournamentType type) : type_(type) {}

    /// Shows what sets this tournament's season apart.
    virtual void ShowRules(const TournamentSetup& /*setup*/) {}

private:
    template <class Step>
    auto WhileShown(Step step);

    void Open();
    void InitSetup();
    void OnVersion(const std::optional<Version>& latest);
    void OnServerChecked(bool open);
    void OnGetData(const TournamentData& data);
    void GeneratePlayers(const PlayerDatas& datas);
    void GenerateSetup(const TournamentSetup& setup);
    void SetupReward(const PlayerTops& playerTops);
    void OnTime(std::optional<DateTime> now);
    void ShowCanPlay() const;
    void ResetTournament(DateTime now);
    Routine IECountTime(DateTime now, DateTime start, DateTime end);
    void EnterBattle();

    TournamentType type_;
    /// Best first.
    std::vector<PlayerRankStruct> playerDatas_;
    TournamentSetup setup_;
    bool started_ = false;
    bool ended_ = false;
    bool mayRollOver_ = false;
    RoutineHandle countTime_;
    /// Counts the openings, so that the answers to an earlier one can be told apart.
    int visit_ = 0;
};

/// Played with the player's own line-up.
class NormalTournament final : public TournamentTab {
public:
    NormalTournament() : TournamentTab(TournamentType::normal) {}
};

/// Played with the season's two heroes, at their highest level.
class LegendTournament final : public TournamentTab {
public:
    LegendTournament() : TournamentTab(TournamentType::legend) {}

    std::vector<Ref<HeroRankDisplayItem>> heroesDisplay;

private:
    void ShowRules(const TournamentSetup& setup) override;
};

}  // namespace hk
