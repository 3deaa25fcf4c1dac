/*
 * Makes and compares the records of a tournament. It takes the player's result from the current
 * game state, ranks two results, draws up the next season and cuts a season from the cloud down to
 * what this build can play. Season times are kept in the device's zone, but spans are added to
 * them through `After`.
 */
#include "game/online/tournament/tournament_records.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

// The cloud holds every rollover to these numbers; see cloud/seasons.cpp.
constexpr TimeSpan kGrace = TimeSpan::FromMinutes(30);
constexpr TimeSpan kBreak = TimeSpan::FromMinutes(10);
constexpr TimeSpan kNormalLength = TimeSpan::FromDays(5);
constexpr TimeSpan kLegendLength = TimeSpan::FromDays(7);

/// Added in UTC, so that a change to or from summer time makes a season no longer or shorter.
DateTime After(DateTime time, TimeSpan span) {
    return DateTime::FromUtc(time.ToUtc() + span);
}

// An id that the catalogue does not know counts as not playable.
bool IsPlayable(HeroID heroID) {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    return hero && !hero->commingSoon();
}

// Draws without putting back, so the heroes differ. The catalogue must offer at least
// `kLegendHeroes` playable ones for the loop to finish.
std::vector<HeroID> DrawHeroes() {
    std::vector<HeroID> candidates;
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (!hero->commingSoon()) candidates.push_back(hero->heroID);
    }
    std::vector<HeroID> drawn;
    while (drawn.size() < TournamentSetup::kLegendHeroes) {
        drawn.push_back(Random::Pick(candidates));
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

}  // namespace

// Takes the selection and the levels as they are at the time of the call. Each selected hero must
// be in the catalogue.
PlayerRankStruct PlayerRankStruct::GetMine(int wave, TimeSpan time) {
    std::vector<Hero> heroes;
    for (const HeroID heroID : GameSetup::heroesSelected()) {
        heroes.push_back({heroID, ResourcesData::GetHeroDatabase(heroID)->level()});
    }
    return {.id = GameDatas::playerID(),
            .playerName = GameDatas::PlayerName(),
            .vipLevel = GameDatas::VipCurrent(),
            .avatarIndex = GameDatas::PlayerAvatarIndex(),
            .heroesRankUsed = std::move(heroes),
            .wave = wave,
            .gem = GameDatas::Gem(),
            .crystal = GameDatas::Crystal(),
            .time = time};
}

// Waves decide first: wave 30 after 5 minutes beats wave 29 after 9. The time counts only between
// equal waves.
int PlayerRankStruct::CompareTo(const PlayerRankStruct& other) const {
    const auto order = std::tie(wave, time) <=> std::tie(other.wave, other.time);
    return std::is_gt(order) - std::is_lt(order);
}

// Both times count from `now`, so the break is part of the length: a normal season opened at 12:00
// starts at 12:10 and ends five days after 12:00.
TournamentSetup TournamentSetup::Next(TournamentType type, DateTime now) {
    const bool legend = type == TournamentType::legend;
    return {.start = After(now, kBreak),
            .end = After(now, legend ? kLegendLength : kNormalLength),
            .stage = Random::Range(kFirstStage, GameDatas::StageMax() + 1),
            .heroesUsed = legend ? DrawHeroes() : std::vector<HeroID>{}};
}

std::optional<TournamentSetup> TournamentSetup::Playable(TournamentType type) const {
    if (!ResourcesData::GetMapDatabase(stage)) return std::nullopt;
    TournamentSetup playable{start, end, stage, {}};
    if (type != TournamentType::legend) return playable;
    for (const HeroID hero : heroesUsed) {
        // Skips repeats, so a list of A, A, B yields A and B, while A, A yields no season.
        if (IsPlayable(hero) && std::ranges::count(playable.heroesUsed, hero) == 0)
            playable.heroesUsed.push_back(hero);
        if (playable.heroesUsed.size() == kLegendHeroes) return playable;
    }
    return std::nullopt;
}

DateTime TournamentSetup::rolloverAt() const {
    return After(end, kGrace);
}

}  // namespace hk
