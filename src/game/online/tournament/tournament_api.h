#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/online/tournament/tournament_records.h"

/// Every read and write of the tournaments. Each request shows the busy overlay and calls back once; the
/// callback may be empty.
namespace hk::TournamentAPI {

inline constexpr std::string_view tournamentPath = "Tournament/";

template <class T>
using Callback = std::function<void(const T&)>;
using OnDone = std::function<void(bool success)>;

/// What is stored under the player's own id.
struct MineData {
    std::optional<PlayerRankStruct> record;
    /// There may be a record all the same.
    bool failed = false;
};

// What the records that those calls download hold. Whatever cannot be read is left out, and a season that
// this build cannot play reads as none.
std::optional<TournamentSetup> ReadSetup(std::string_view json, TournamentType type);
PlayerDatas ReadPlayerDatas(std::string_view json);
PlayerTops ReadPlayerTops(std::string_view json);
std::optional<PlayerRankStruct> ReadPlayerData(std::string_view json, std::string_view id);

/// Whether the operator's switch is on; false without an answer.
void CheckServer(OnDone callback);
/// The season, the best 50 results and the player's own, and the places; all without banned players.
void DownloadData(TournamentType type, Callback<TournamentData> callback);

/// None as well for a season that this build cannot play.
void LoadSetup(TournamentType type, Callback<std::optional<TournamentSetup>> callback);
/// These two give none for a failed read, and an empty map when there is nothing to read.
void LoadPlayerDatas(TournamentType type, Callback<std::optional<PlayerDatas>> callback);
void LoadPlayerTops(TournamentType type, Callback<std::optional<PlayerTops>> callback);
void LoadMineData(TournamentType type, Callback<MineData> callback);

/// Stores the result if it beats the stored one. True when the cloud holds the better of the two by then.
void UploadMineData(const PlayerRankStruct& data, TournamentType type, OnDone callback);
void UploadPlayerData(const PlayerRankStruct& data, TournamentType type, OnDone callback);
/// For administrators.
void DeletePlayerData(TournamentType type, std::string_view id, OnDone callback);

/// What a claim came to.
struct Claimed {
    /// The place, or 0 when there is none left to claim: the player had none, or has claimed it.
    int place = 0;
    /// No answer came, or none that can be read: the place may still be there, and may be claimed again.
    bool failed = false;
};

/// Claims the player's place of the previous season, for the season that starts at `shown`. The claim's
/// ticket stays saved until it has been answered, and the next claim sends it again, so a place whose
/// answer was lost is answered at the next claim, once: the callback must grant it in the frame that it
/// comes, which is the frame that forgets the ticket.
void ResignTop(TournamentType type, std::string_view id, DateTime shown,
               std::function<void(const Claimed&)> callback);
/// Whether a claim of this device's is still to be answered.
bool ClaimWaiting(TournamentType type);

/// Has the cloud award the places, clear the results and open `next`, all at once. True as well when no
/// season was due, as when another player came first.
void RollOver(TournamentType type, const TournamentSetup& next, OnDone callback);

// The steps of a rollover one by one, for a cloud that allows them. `heartkeep-server` does not.
void UploadPlayerTops(const PlayerTops& datas, TournamentType type, OnDone callback);
void DeletePlayerDatas(TournamentType type, OnDone callback);
void UploadSetup(TournamentType type, const TournamentSetup& setup, OnDone callback);

}  // namespace hk::TournamentAPI
