#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/instant.h"
#include "cloud/layout.h"

namespace hk::cloud {

class Storage;

// A server has no catalogue to ask: a new stage or hero joins the tournaments by being added here.
inline constexpr int kFirstSeasonStage = 12;
inline constexpr int kLastSeasonStage = 20;
inline constexpr std::array<int, 6> kPlayableHeroes = {0, 1, 2, 3, 4, 5};

/// One season of one tournament.
struct Season {
    Instant start;
    Instant end;
    int stage = kFirstSeasonStage;
    std::vector<int> heroesUsed{};
};

/// Refuses a text that is not a season's record.
Season ParseSeason(std::string_view json);

/// A season of the tournament's usual length that is already running at `now`.
Season FirstSeason(const Tournament& tournament, Instant now);

/// Gives a new database its first seasons and switches the tournaments on. What is already there stays.
void Seed(Storage& storage, Instant now);

/// The operator's way to replace a season at any time. Results and places stay.
void SetSeason(Storage& storage, const Tournament& tournament, const Season& season);

/// In one transaction: turns the best results into places, clears the results and opens `next`. Refused
/// until the stored season has been over for half an hour, so of many clients that ask only one succeeds.
void RollOver(Storage& storage, const Tournament& tournament, const Season& next, Instant now);

}  // namespace hk::cloud
