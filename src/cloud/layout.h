#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Where each part of the tree is stored: a record is a row, named by its collection and its key.
namespace hk::cloud {

inline constexpr char kVersions[] = "Version";
inline constexpr char kBans[] = "PlayerBanned";
inline constexpr char kTournaments[] = "Tournament";
inline constexpr char kSwitchKey[] = "activate";
inline constexpr char kSeasonKey[] = "setup";

/// One of the tournaments, with the collections that it owns.
struct Tournament {
    std::string_view name;
    int days;           ///< From a rollover to the end of the season that it opens.
    int imposedHeroes;  ///< How many heroes a season makes everyone play.

    std::string Path() const { return std::string(kTournaments) + '/' + std::string(name); }
    std::string Results() const { return Path() + "/playerDatas"; }
    std::string Places() const { return Path() + "/playerTops"; }
    /// Each player's receipts of the places they claimed.
    std::string Receipts() const { return Path() + "/claims"; }
};

inline constexpr std::array<Tournament, 2> kAllTournaments = {{{"normal", 5, 0}, {"legend", 7, 2}}};

/// Refuses a path that is not a tournament's.
const Tournament& TournamentAt(std::string_view path);

/// The kinds of record. Each has its own access rule and its own shape.
enum class Area { Version, Backup, Profile, Ban, Switch, Season, Result, Place, Receipt };

/// What a path names: a whole collection, one record, or something inside a record.
struct Location {
    Area area;
    std::string collection;
    std::string key{};
    std::vector<std::string> inner{};

    bool IsCollection() const { return key.empty(); }
};

/// Refuses a malformed path, and denies one that lies above or beside the known collections.
Location Locate(std::string_view path);

}  // namespace hk::cloud
