/*
 * Checks, stores and turns over the seasons of the tournaments. RollOver judges the proposed
 * season, then awards the places, clears the results and opens the season under a single lease
 * with one commit. SetSeason checks that a season is playable but not its schedule, and Seed fills
 * in what a storage lacks. A broken rule is thrown as a Refusal.
 */
#include "cloud/seasons.h"

#include <algorithm>

#include <fmt/format.h>

#include "cloud/accounts.h"
#include "cloud/protocol.h"
#include "cloud/records.h"
#include "cloud/storage/storage.h"
#include "cloud/tree.h"

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;

constexpr int kPlaces = 50;

/// Lets the battles that were under way at the end hand in their results.
constexpr auto kGrace = 30min;

/// From a rollover to the start of the season that it opens.
constexpr auto kBreak = 10min;

/// A client plans the next season from an online time that is a few requests old.
constexpr auto kClockSlack = 2min;

void Require(bool holds, const std::string& rule) {
    if (!holds) throw Refusal(Status::Invalid, rule);
}

Instant InstantIn(const Json& record, const char* member) {
    const Json value = record.value(member, Json());
    const auto instant = value.is_string() ? ParseInstant(value.get<std::string>()) : std::nullopt;
    Require(instant.has_value(), fmt::format("a season's {} is a time with its offset", member));
    return *instant;
}

std::string ToJson(const Season& season) {
    Json record = {
        {"start", FormatInstant(season.start)}, {"end", FormatInstant(season.end)}, {"stage", season.stage}};
    // Left out when empty; ParseSeason reads a missing list as an empty one, so the season
    // survives the round trip.
    if (!season.heroesUsed.empty()) record["heroesUsed"] = season.heroesUsed;
    return record.dump();
}

void CheckPlayable(const Tournament& tournament, const Season& season) {
    Require(season.start < season.end, "a season starts before it ends");
    Require(season.stage >= kFirstSeasonStage && season.stage <= kLastSeasonStage,
            fmt::format("a season's stage is from {} to {}", kFirstSeasonStage, kLastSeasonStage));

    // Counts the playable heroes that are listed exactly once. With two imposed, a hero listed
    // twice counts as none, and two good ones with an unplayable third give 2 against a size of 3;
    // both lists are refused.
    const auto playable = std::ranges::count_if(
        kPlayableHeroes, [&](int hero) { return std::ranges::count(season.heroesUsed, hero) == 1; });
    Require(playable == tournament.imposedHeroes && playable == std::ssize(season.heroesUsed),
            fmt::format("a {} season imposes {} different playable heroes", tournament.name,
                        tournament.imposedHeroes));
}

void CheckSchedule(const Tournament& tournament, const Season& season, Instant now) {
    // At 12:00 a start from 12:08 to 12:12 is accepted. The end is measured from the planned
    // rollover, not from the start, and must match exactly: a start at 12:10 with 5 days ends at
    // 12:00 on the fifth day after.
    const Instant planned = season.start - kBreak;
    Require(std::chrono::abs(planned - now) <= kClockSlack,
            fmt::format("the next season starts in {} minutes", kBreak.count()));
    Require(season.end == planned + std::chrono::days(tournament.days),
            fmt::format("the next season ends in {} days", tournament.days));
}

void AwardPlaces(Rows& rows, const Tournament& tournament) {
    rows.Clear(tournament.Places());
    // Enough results to fill every place even if all who are banned are among them.
    const auto candidates = kPlaces + std::ssize(rows.List(kBans));
    int place = 0;
    for (const Record& result : rows.Top(tournament.Results(), kWave, candidates)) {
        // Skipped before the place is counted, so the ranks have no gaps: if the second result is
        // banned, the third takes place 2.
        if (IsBanned(rows, result.key)) continue;
        rows.Put(tournament.Places(), result.key, std::to_string(++place));
        if (place == kPlaces) break;
    }
}

}  // namespace

Season ParseSeason(std::string_view json) {
    const Json record = ParseValue(json);
    Require(record.is_object(), "a season is an object");
    const Json stage = record.value("stage", Json());
    Require(IsInt32(stage), "a season's stage is a number");
    const Json heroes = record.value("heroesUsed", Json::array());
    Require(heroes.is_array() && std::ranges::all_of(heroes, IsInt32), "a season's heroes are numbers");
    return {InstantIn(record, "start"), InstantIn(record, "end"), stage.get<int>(),
            heroes.get<std::vector<int>>()};
}

Season FirstSeason(const Tournament& tournament, Instant now) {
    // Starts a minute ago, so that the season is already running. The stage keeps the default of
    // Season, and the heroes are the first of kPlayableHeroes, none for a tournament that imposes
    // 0.
    return {.start = now - 1min,
            .end = now + std::chrono::days(tournament.days),
            .heroesUsed = {kPlayableHeroes.begin(), kPlayableHeroes.begin() + tournament.imposedHeroes}};
}

void Seed(Storage& storage, Instant now) {
    Lease rows = storage.WriteAll();
    // Writes just what is missing, so seeding a storage again does not reset its switch or its
    // seasons.
    if (!rows->Get(kTournaments, kSwitchKey)) rows->Put(kTournaments, kSwitchKey, "true");
    for (const Tournament& tournament : kAllTournaments) {
        if (rows->Get(tournament.Path(), kSeasonKey)) continue;
        rows->Put(tournament.Path(), kSeasonKey, ToJson(FirstSeason(tournament, now)));
    }
    rows.Commit();
}

void SetSeason(Storage& storage, const Tournament& tournament, const Season& season) {
    CheckPlayable(tournament, season);
    Lease rows = storage.WriteRecord(tournament.Path(), kSeasonKey);
    rows->Put(tournament.Path(), kSeasonKey, ToJson(season));
    rows.Commit();
}

void RollOver(Storage& storage, const Tournament& tournament, const Season& next, Instant now) {
    CheckPlayable(tournament, next);
    CheckSchedule(tournament, next, now);

    const auto checkDue = [&](Rows& rows) {
        const auto current = rows.Get(tournament.Path(), kSeasonKey);
        // A tournament without a season is refused as well. After an end at 12:00 the rollover is
        // still too early at 12:30 sharp and due from the next tick.
        if (!current || now <= ParseSeason(*current).end + kGrace) {
            throw Refusal(Status::Conflict, "no season is due to be rolled over");
        }
    };
    // Asked once without the lock too, or any player could hold up all writers just by asking.
    checkDue(*storage.Read());
    Lease rows = storage.WriteAll();
    // Asked again because another caller may have rolled over since the first check. Without this,
    // the second one would replace the fresh places by a ranking of the emptied results.
    checkDue(*rows);
    // Has to come before the results are cleared, as the places are drawn from them.
    AwardPlaces(*rows, tournament);
    rows->Clear(tournament.Results());
    rows->Put(tournament.Path(), kSeasonKey, ToJson(next));
    rows.Commit();
}

}  // namespace hk::cloud
