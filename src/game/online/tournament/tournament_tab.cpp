/*
 * Runs a tournament's tab as a chain of requests: sign-in, game version, server switch, data and
 * online time, each answer starting the next. `Open` resets the tab and starts the chain, and
 * after a successful rollover it is called again. `WhileShown` ties the answers to the current
 * visit, so late ones cannot fill a tab that has been reset. The season in `setup_` and the sorted
 * results in `playerDatas_` are kept for the buttons, which use them later to start a battle,
 * claim a place or show the rewards.
 */
#include "game/online/tournament/tournament_tab.h"

#include "game/foundation/boards/loading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/services/game_service.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/time_online.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/online/ban_list.h"
#include "game/online/busy.h"
#include "game/online/cloud_database_manager.h"
#include "game/online/game_version.h"
#include "game/online/profile/profile.h"
#include "game/online/tournament/heroes_used.h"
#include "game/online/tournament/player_rank_item.h"
#include "game/online/tournament/reward_boards.h"
#include "game/online/tournament/tournament_api.h"
#include "platform/services.h"

namespace hk {
namespace {

using GameExtension::Display;

/// Measured in UTC, since the clocks may change in between.
std::string TimeLeft(DateTime now, DateTime until) {
    // Shows zero, not a negative time, once `until` has passed.
    return Display(std::max(until.ToUtc() - now.ToUtc(), TimeSpan{}));
}

void CloseBoard() {
    Board_UIs::Instance->CloseBoard("BoardTournament");
}

void CloseWithNotice(const char* key) {
    CloseBoard();
    GameNotice::PushNotice(Text(key));
}

/// From the daytime server if the settings name one, or else from the cloud: never from a clock that the
/// player of a shared cloud can set.
void ReadOnlineTime(const std::function<void(std::optional<DateTime>)>& callback) {
    if (platform::Services::Get().settings().timeServerHost.empty()) {
        CloudDatabaseManager::GetTime(Busy(callback));
        return;
    }
    std::optional<DateTime> now;
    // The lambda writes to a local variable that is read on the next line, so `GetUTCTime` has to
    // call back before it returns. If it does not call back, `now` stays empty and stands for no
    // answer.
    TimeOnline::GetUTCTime([&now](DateTime time) { now = time; });
    callback(now);
}

}  // namespace

/// Wraps a method or a lambda into a callback that is dropped if the tab has been left or reopened meanwhile.
template <class Step>
auto TournamentTab::WhileShown(Step step) {
    // Remembers the visit at the time of wrapping. If a request is sent during visit 4 and the tab
    // is opened again, `visit_` is 5 when the answer comes, and the answer is dropped. Callbacks
    // for a new visit must therefore be wrapped after `InitSetup` has raised the number.
    return Guarded(*this, [this, step, visit = visit_](const auto&... answer) {
        if (visit != visit_ || !activeAndEnabled()) return;
        // A member function needs the tab to be called on; a lambda or a free function such as
        // `CloseBoard` is called as it is.
        if constexpr (std::is_member_function_pointer_v<Step>) {
            (this->*step)(answer...);
        } else {
            step(answer...);
        }
    });
}

void TournamentTab::OnBegin() {
    // Set here and not in `Open`, because `ResetTournament` calls `Open` itself and would
    // otherwise be allowed to ask again.
    mayRollOver_ = true;
    Open();
}

void TournamentTab::Open() {
    InitSetup();
    if (GameDatas::playerID().empty()) {
        // After the sign-in the chain starts over from `Open`, this time with a player id.
        return GameService::SignInService(WhileShown(&TournamentTab::Open), WhileShown(CloseBoard));
    }
    GameVersion::GetVersion(WhileShown(&TournamentTab::OnVersion));
}

void TournamentTab::InitSetup() {
    // Makes all answers still under way for the former visit outdated before anything is cleared.
    ++visit_;
    started_ = ended_ = false;
    // A countdown left running would go on writing into the texts that are emptied below.
    countTime_.Stop();
    for (Object* row : playerRankItems.objs) row->Require<PlayerRankItem>().Unstick();
    playerRankItems.Clear();
    playerDatas_.clear();
    noticeNoData->SetActive(false);
    noticeText->SetText({});
    durationText->SetText({});
    ShowCanPlay();
    buttonClaim->interactable = false;
    // Outlives the tab: `SubmitTournamentResult` reads it after the battle to choose the
    // tournament that gets the result.
    GameTournamentSetup::tournamentType = type_;
    GameSetup::gameMode = GameMode::tournament;
}

void TournamentTab::OnVersion(const std::optional<Version>& latest) {
    if (GameVersion::OfferUpdate(latest)) return CloseBoard();
    TournamentAPI::CheckServer(WhileShown(&TournamentTab::OnServerChecked));
}

void TournamentTab::OnServerChecked(bool open) {
    if (!open) return CloseWithNotice("notice_maintenanceSystem");
    TournamentAPI::DownloadData(type_, WhileShown(&TournamentTab::OnGetData));
}

void TournamentTab::OnGetData(const TournamentData& data) {
    // Also the way out for a season that this build cannot play, since `LoadSetup` gives none for
    // it.
    if (!data.setup) return CloseWithNotice("notice_canNotConnectToServer");
    // Must come before `GenerateSetup`, which asks for the time and may so lead to a rollover. The
    // permission is only taken away here, never given back.
    if (data.incomplete) mayRollOver_ = false;
    GeneratePlayers(data.playerDatas);
    GenerateSetup(*data.setup);
    SetupReward(data.playerTops);
}

void TournamentTab::GeneratePlayers(const PlayerDatas& datas) {
    noticeNoData->SetActive(datas.empty());
    // Equal results go by id, the highest first, which is how the cloud will award the places.
    for (const auto& [id, data] : std::views::reverse(datas)) playerDatas_.push_back(data);
    // The sort has to be stable to keep the reversed order of ids: with equal results, "p2" comes
    // before "p1". The ranks still run on without a gap, so those two get 1 and 2.
    std::ranges::stable_sort(playerDatas_, [](const auto& a, const auto& b) { return a.CompareTo(b) > 0; });
    int rank = 0;
    for (const PlayerRankStruct& data : playerDatas_) {
        playerRankItems.GenerateObject().Require<PlayerRankItem>().Setup(++rank, data);
    }
}

void TournamentTab::GenerateSetup(const TournamentSetup& setup) {
    // Stored before the time is asked for, because `OnTime` compares the answer with it.
    setup_ = setup;
    // The map is known to exist, as `Playable` turns down a season whose stage has none.
    stageText->SetText(ResourcesData::GetMapDatabase(setup.stage)->mapName());
    ShowRules(setup);
    ReadOnlineTime(WhileShown(&TournamentTab::OnTime));
}

void TournamentTab::SetupReward(const PlayerTops& playerTops) {
    // A claim that had no answer may have taken the place off the list already, and is asked again.
    buttonClaim->interactable =
        playerTops.contains(GameDatas::playerID()) || TournamentAPI::ClaimWaiting(type_);
}

void TournamentTab::OnTime(std::optional<DateTime> now) {
    // Both flags stay false, as `InitSetup` left them.
    if (!now) return noticeText->SetText(Text("notice_canNotConnectToServer"));
    started_ = setup_.start < *now;
    ended_ = setup_.end < *now;
    ShowCanPlay();
    progress->SetValue(1);

    if (!started_) {
        noticeText->SetText(Text("notice_tournament_startIn", TimeLeft(*now, setup_.start)));
    } else if (!ended_) {
        noticeText->SetText(Text("notice_tournament_goingOn"));
        // Converted to UTC, so that a clock change during the season does not distort the
        // remaining time.
        countTime_ = StartRoutine(IECountTime(now->ToUtc(), setup_.start.ToUtc(), setup_.end.ToUtc()));
    } else {
        // For a season that ended at 12:00 the rollover is due at 12:30. At 12:10 this shows 20
        // minutes; at 12:31 it shows zero and the next line asks for the rollover.
        noticeText->SetText(Text("notice_tournament_ended") + TimeLeft(*now, setup_.rolloverAt()));
        if (*now > setup_.rolloverAt()) ResetTournament(*now);
    }
}

void TournamentTab::ShowCanPlay() const {
    buttonPlayUI->SetFloat("_EffectAmount", canPlay() ? 0 : 1);
    buttonPlayUI->Require<Button>().interactable = canPlay();
}

void TournamentTab::ResetTournament(DateTime now) {
    // Once for each opening, or a clock that runs ahead of the cloud's would ask for ever.
    if (!std::exchange(mayRollOver_, false)) return;
    TournamentAPI::RollOver(type_, TournamentSetup::Next(type_, now), WhileShown([this](bool success) {
                                // Success does not mean that this player's draft of the season was
                                // taken, so the tab loads whatever the cloud holds now. After a
                                // failure it stays as it is.
                                if (success) Open();
                            }));
}

// Asks for the time only once, through its argument, and then adds a second for every real second
// waited.
Routine TournamentTab::IECountTime(DateTime now, DateTime start, DateTime end) {
    for (; now < end; now = now.AddSeconds(1)) {
        // Falls from 1 to 0: with one day left of a season of five, it is 0.2.
        progress->SetValue(static_cast<float>((end - now).TotalSeconds() / (end - start).TotalSeconds()));
        durationText->SetText(Display(end - now));
        co_await RealSeconds(1);
    }
}

void TournamentTab::Play() {
    if (!canPlay() || GameDatas::playerID().empty()) return;
    // The ban list is fetched anew for each attempt, since a ban may have come after the tab was
    // loaded.
    AccountAPI::GetListBanned(WhileShown([this](const std::vector<std::string>& banned) {
        if (std::ranges::count(banned, GameDatas::playerID()) > 0)
            return GameNotice::PushNotice(Text("notice_banned"));
        // The battle starts whether or not the profile could be sent; only the answer is awaited.
        Profile::GetMine().PushProfile(WhileShown([this](bool) { EnterBattle(); }));
    }));
}

// The season's choices have to be in `GameSetup` before the scene loads. The game mode and the
// tournament are there since `InitSetup`.
void TournamentTab::EnterBattle() {
    GameSetup::stageSelected = setup_.stage;
    GameSetup::gameLevel = GameLevel::normal;
    if (type_ == TournamentType::legend) GameSetup::heroesUsedLegendTournament = setup_.heroesUsed;
    LoadingManager::LoadScene("GamePlay");
}

void TournamentTab::ClaimReward() {
    // The cloud hands a place out once, so its reward is granted even if the tab has gone by then.
    const auto grant = [rewards = rewardTournament,
                        notice = boardNoticeReward](const TournamentAPI::Claimed& claimed) {
        if (claimed.failed) return GameNotice::PushNotice(Text("notice_claimNotReached"));
        if (claimed.place <= 0) return GameNotice::PushNotice(Text("notice_rewardClaimed"));
        // The gifts come before the check of the notice, which may be gone together with the tab.
        // For the same reason the lambda captures the table and the notice, but not `this`.
        EffectManager::GiftsPop(rewards->GetGift(claimed.place));
        if (!notice) return;
        notice->object().SetActive(true);
        notice->Setup(claimed.place);
    };
    // Passed without `WhileShown`, unlike the tab's other requests, because a dropped answer would
    // cost the player the reward. `setup_` is filled by then, since the button is enabled only
    // after `GenerateSetup`.
    TournamentAPI::ResignTop(type_, GameDatas::playerID(), setup_.start, grant);
}

void TournamentTab::OpenBoardReward() const {
    boardReward->object().SetActive(true);
    // `first` must not ask for more than there is: with three results, three leaders are passed
    // and the other lines show their places.
    const std::size_t leaders =
        std::min<std::size_t>(BoardRewardTournament::kListedPlaces, playerDatas_.size());
    boardReward->Setup(std::span(playerDatas_).first(leaders));
}

void LegendTournament::ShowRules(const TournamentSetup& setup) {
    for (std::size_t i = 0; i < heroesDisplay.size(); ++i) {
        // `Playable` has made sure that a legend season has exactly `kLegendHeroes` heroes, all in
        // the catalogue. `at` throws if there are more displays than that.
        heroesDisplay[i]->Setup(*ResourcesData::GetHeroDatabase(setup.heroesUsed.at(i)));
    }
}

}  // namespace hk
