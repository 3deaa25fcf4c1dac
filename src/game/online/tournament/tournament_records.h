#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/state/ids.h"
#include "platform/date_time.h"

namespace hk {

/// One player's best result of a season.
struct PlayerRankStruct {
    struct Hero {
        HeroID heroID = HeroID::none;
        int level = 0;
    };

    std::string id;
    std::string playerName;
    int vipLevel = 0;
    int avatarIndex = 0;
    std::vector<Hero> heroesRankUsed;
    int wave = 0;
    int gem = 0;
    int crystal = 0;
    TimeSpan time;

    /// The player's own result of the battle that has just ended.
    static PlayerRankStruct GetMine(int wave, TimeSpan time);

    /// Above 0 for the better result: more waves, or else the longer stand.
    int CompareTo(const PlayerRankStruct& other) const;
};

/// One season of one tournament. Its times are in the device's zone.
struct TournamentSetup {
    static constexpr int kFirstStage = 12;
    static constexpr int kLegendHeroes = 2;

    DateTime start;
    DateTime end;
    int stage = 0;
    /// Only the legend tournament imposes heroes.
    std::vector<HeroID> heroesUsed;

    /// The season that a rollover at `now` opens, on a stage and with heroes drawn at random.
    static TournamentSetup Next(TournamentType type, DateTime now);

    /// This season without the heroes that this build cannot field; none if that leaves it unplayable.
    std::optional<TournamentSetup> Playable(TournamentType type) const;
    /// Until then the battles that were under way at the end can still hand in their results.
    DateTime rolloverAt() const;
};

using PlayerDatas = std::map<std::string, PlayerRankStruct>;
/// The places of the previous season that have not been claimed yet, by player id.
using PlayerTops = std::map<std::string, int>;

/// All that a tournament's tab shows.
struct TournamentData {
    PlayerDatas playerDatas;
    PlayerTops playerTops;
    std::optional<TournamentSetup> setup;
    /// The results or the places could not be read, and are not as empty as they look.
    bool incomplete = false;
};

}  // namespace hk
