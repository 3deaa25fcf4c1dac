/*
 * Turns the cloud's tournament records into structs and back, and sends the requests for them.
 * Each tournament has its season, its results and its unclaimed places under one common path. The
 * `Load` functions keep a failed read apart from an empty one, and `DownloadData` chains them
 * through `Download`, so its callback comes once, after the last answer. Requests for a single
 * player's record first need a path from `RecordPath`; without one they call back at once and send
 * nothing. A claim also depends on a saved ticket, which is forgotten only when an answer arrives.
 */
#include "game/online/tournament/tournament_api.h"

#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"
#include "game/online/ban_list.h"
#include "game/online/busy.h"
#include "game/online/cloud_json.h"
#include "game/online/tournament/claim_ticket.h"

namespace hk {

// A hero is stored by position, without field names, so the order here has to match the one in
// `from_json`.
void to_json(nlohmann::json& json, const PlayerRankStruct::Hero& hero) {
    json = TupleToJson(hero.heroID, hero.level);
}

void from_json(const nlohmann::json& json, PlayerRankStruct::Hero& hero) {
    TupleFromJson(json, hero.heroID, hero.level);
}

// The member names are the keys in the cloud, so renaming a member changes the stored format. A
// key that is missing leaves the member at its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerRankStruct, id, playerName, vipLevel, avatarIndex,
                                                heroesRankUsed, wave, gem, crystal, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentSetup, start, end, stage, heroesUsed)

namespace TournamentAPI {
namespace {

constexpr int kRankingSize = 50;
// Equal to the default of `Claimed::place`, so a claim that found nothing and one that was never
// sent look the same.
constexpr int kNoPlace = 0;

std::string PathOf(TournamentType type) {
    return Format("{0}{1}", tournamentPath, type);
}
std::string SetupPath(TournamentType type) {
    return PathOf(type) + "/setup";
}
std::string ResultsPath(TournamentType type) {
    return PathOf(type) + "/playerDatas/";
}
std::string PlacesPath(TournamentType type) {
    return PathOf(type) + "/playerTops/";
}

/// The reads of `DownloadData`, one after another. Each answer carries a copy of it on to the next.
struct Download {
    TournamentType type;
    Callback<TournamentData> callback;
    TournamentData data{};

    // Binds a copy of the whole struct, so the object that started the chain may be gone when the
    // answer comes. A step must therefore store its answer in `data` before it calls this; later
    // changes would not travel on.
    template <class Answer>
    Callback<Answer> Then(void (Download::*step)(const Answer&)) const {
        return std::bind_front(step, *this);
    }

    // A missing season does not break the chain and does not count as `incomplete`; the receiver
    // has to check `setup` itself.
    void OnSetup(const std::optional<TournamentSetup>& setup) {
        data.setup = setup;
        LoadPlayerDatas(type, Then(&Download::OnRanking));
    }

    void OnRanking(const std::optional<PlayerDatas>& ranking) {
        data.playerDatas = ranking.value_or(PlayerDatas{});
        // The failed read has just become an empty map, and this flag is what still tells the two
        // apart.
        data.incomplete |= !ranking;
        // A player among the best 50 is in the map already, which saves a request. Otherwise their
        // own record is fetched and added, so the map can hold 51 results.
        if (data.playerDatas.contains(GameDatas::playerID())) return OnMine({});
        LoadMineData(type, Then(&Download::OnMine));
    }

    void OnMine(const MineData& mine) {
        if (mine.record) data.playerDatas[mine.record->id] = *mine.record;
        data.incomplete |= mine.failed;
        LoadPlayerTops(type, Then(&Download::OnPlaces));
    }

    void OnPlaces(const std::optional<PlayerTops>& places) {
        data.playerTops = places.value_or(PlayerTops{});
        data.incomplete |= !places;
        AccountAPI::GetListBanned(Then(&Download::OnBanList));
    }

    // Comes last, when both maps are complete, so that it also removes the player's own record if
    // `OnMine` added it and the player is banned. Ranks are counted from the map afterwards, so
    // the others move up.
    void OnBanList(const std::vector<std::string>& banned) {
        for (const std::string& id : banned) {
            data.playerDatas.erase(id);
            data.playerTops.erase(id);
        }
        Call(callback, data);
    }
};

}  // namespace

std::optional<TournamentSetup> ReadSetup(std::string_view json, TournamentType type) {
    const auto setup = JsonParse::FromJson<TournamentSetup>(json);
    return setup ? setup->Playable(type) : std::nullopt;
}

PlayerDatas ReadPlayerDatas(std::string_view json) {
    return ParsePlayers<PlayerRankStruct>(DataSnapshot{std::string(json)});
}

PlayerTops ReadPlayerTops(std::string_view json) {
    return ParseRecords<int>(DataSnapshot{std::string(json)});
}

// The id comes from the key under which the record is stored and replaces whatever id the record
// itself contains.
std::optional<PlayerRankStruct> ReadPlayerData(std::string_view json, std::string_view id) {
    auto record = JsonParse::FromJson<PlayerRankStruct>(json);
    if (record) record->id = id;
    return record;
}

// A record that is missing or cannot be read counts as switched off, just like a failed request.
void CheckServer(OnDone callback) {
    CloudDatabaseManager::DownloadDatabase(Format("{0}activate", tournamentPath),
                                           Busy([callback](const Snapshot& snapshot) {
                                               Call(callback, ParseRecord<bool>(snapshot).value_or(false));
                                           }));
}

void DownloadData(TournamentType type, Callback<TournamentData> callback) {
    LoadSetup(type, Download{type, std::move(callback)}.Then(&Download::OnSetup));
}

void LoadSetup(TournamentType type, Callback<std::optional<TournamentSetup>> callback) {
    CloudDatabaseManager::DownloadDatabase(
        SetupPath(type), Busy([type, callback](const Snapshot& snapshot) {
            Call(callback, snapshot ? ReadSetup(snapshot->json, type) : std::nullopt);
        }));
}

// The order is ascending, so the last 50 are those with the most waves. Only waves decide who is
// among them; the time played counts when the results are sorted with `CompareTo`.
void LoadPlayerDatas(TournamentType type, Callback<std::optional<PlayerDatas>> callback) {
    const Query best =
        CloudDatabaseManager::GetReference(ResultsPath(type)).OrderByChild("wave").LimitToLast(kRankingSize);
    CloudDatabaseManager::DownloadQuery(
        best, Busy([callback](const Snapshot& snapshot) {
            Call(callback, snapshot ? std::optional(ReadPlayerDatas(snapshot->json)) : std::nullopt);
        }));
}

void LoadPlayerTops(TournamentType type, Callback<std::optional<PlayerTops>> callback) {
    CloudDatabaseManager::DownloadDatabase(
        PlacesPath(type), Busy([callback](const Snapshot& snapshot) {
            Call(callback, snapshot ? std::optional(ReadPlayerTops(snapshot->json)) : std::nullopt);
        }));
}

// There are three outcomes: a record; no record and no failure, when nothing readable is stored or
// the id has no path; or a failure, when no answer came. `UploadMineData` relies on the
// difference, since only the second means that there is nothing to beat.
void LoadMineData(TournamentType type, Callback<MineData> callback) {
    const std::string id = GameDatas::playerID();
    const auto path = RecordPath(ResultsPath(type), id);
    if (!path) return Call(callback, MineData{});
    CloudDatabaseManager::DownloadDatabase(*path, Busy([id, callback](const Snapshot& snapshot) {
        Call(callback, MineData{snapshot ? ReadPlayerData(snapshot->json, id) : std::nullopt, !snapshot});
    }));
}

void UploadMineData(const PlayerRankStruct& data, TournamentType type, OnDone callback) {
    LoadMineData(type, [data, type, callback](const MineData& mine) {
        // Without knowing the stored result, an upload might replace a better one, so nothing is
        // written.
        if (mine.failed) return Call(callback, false);
        // A tie keeps the stored result. With wave 30 stored, a new wave 30 with a shorter time is
        // not written either, and both cases report success.
        if (mine.record && data.CompareTo(*mine.record) <= 0) return Call(callback, true);
        UploadPlayerData(data, type, callback);
    });
}

// Overwrites without comparing; `data.id` decides whose record it is.
void UploadPlayerData(const PlayerRankStruct& data, TournamentType type, OnDone callback) {
    const auto path = RecordPath(ResultsPath(type), data.id);
    if (!path) return Call(callback, false);
    CloudDatabaseManager::UploadDatabaseJson(*path, JsonParse::ToJson(data), Busy(std::move(callback)));
}

void DeletePlayerData(TournamentType type, std::string_view id, OnDone callback) {
    const auto path = RecordPath(ResultsPath(type), id);
    if (!path) return Call(callback, false);
    CloudDatabaseManager::DeleteDatabase(*path, Busy(std::move(callback)));
}

void ResignTop(TournamentType type, std::string_view id, DateTime shown,
               std::function<void(const Claimed&)> callback) {
    const auto path = RecordPath(PlacesPath(type), id);
    if (!path) return Call(callback, Claimed{});
    // A waiting ticket goes first, even if it belongs to an earlier season. A new one is issued
    // only when none is waiting, so an unanswered claim is repeated with the same ticket.
    auto ticket = ClaimTicket::Waiting(type);
    if (!ticket) ticket = ClaimTicket::Issue(type, shown);
    if (!ticket) return Call(callback, Claimed{.failed = true});
    // Worked out before the request, because the ticket is forgotten by the time the answer is
    // judged.
    const bool earlier = DateTime::ParseIso(ticket->season) != shown;

    CloudDatabaseManager::Claim(
        *path, ticket->ToJson(), ClaimTicket::KeyOf(type),
        Busy([type, id = std::string(id), shown, earlier, callback](const Snapshot& answer) {
            // The ticket is kept here, so that the next claim can send it again.
            if (!answer) return Call(callback, Claimed{.failed = true});
            // Has to come before the repeated call below, which would otherwise find this ticket
            // still waiting and send it once more.
            ClaimTicket::Forget(type);
            const int place = ParseRecord<int>(answer).value_or(kNoPlace);
            // A ticket of an earlier season that claims nothing stood for a place that the rollover took
            // back; the place of the season shown is claimed with a ticket of its own.
            if (place == kNoPlace && earlier) return ResignTop(type, id, shown, callback);
            Call(callback, Claimed{.place = place});
        }));
}

bool ClaimWaiting(TournamentType type) {
    return ClaimTicket::Waiting(type).has_value();
}

// Takes the path of the whole tournament, since the season, the results and the places all lie
// under it.
void RollOver(TournamentType type, const TournamentSetup& next, OnDone callback) {
    CloudDatabaseManager::RollOver(PathOf(type), JsonParse::ToJson(next), Busy(std::move(callback)));
}

void UploadPlayerTops(const PlayerTops& datas, TournamentType type, OnDone callback) {
    CloudDatabaseManager::UploadDatabaseJson(PlacesPath(type), JsonParse::ToJson(datas),
                                             Busy(std::move(callback)));
}

// Removes the results of all players at once, so the places have to be worked out from them
// beforehand.
void DeletePlayerDatas(TournamentType type, OnDone callback) {
    CloudDatabaseManager::DeleteDatabase(ResultsPath(type), Busy(std::move(callback)));
}

// Stores the season as it is given. `Playable` is applied on reading, so each build leaves out
// only what it cannot play itself.
void UploadSetup(TournamentType type, const TournamentSetup& setup, OnDone callback) {
    CloudDatabaseManager::UploadDatabaseJson(SetupPath(type), JsonParse::ToJson(setup),
                                             Busy(std::move(callback)));
}

}  // namespace TournamentAPI
}  // namespace hk
