/*
 * Maps a path to the collection, the key and the inner steps that it names. Locate compares it
 * with a table of stored branches, built once from fixed names and from the collections of each
 * tournament.
 */
#include "cloud/layout.h"

#include <algorithm>

#include "cloud/protocol.h"
#include "cloud/tree.h"

namespace hk::cloud {
namespace {

/// A branch of the tree that is stored. It is a collection, or else a single record.
struct Branch {
    Area area;
    std::string collection;
    std::string onlyKey{};
    // Built from the two members above, so it has to be declared after them.
    Segments prefix = SplitPath(collection + '/' + onlyKey);
};

std::vector<Branch> ListBranches() {
    std::vector<Branch> branches = {{Area::Version, kVersions},
                                    {Area::Backup, "Backup"},
                                    {Area::Profile, "Profile"},
                                    {Area::Ban, kBans},
                                    {Area::Switch, kTournaments, kSwitchKey}};
    for (const Tournament& tournament : kAllTournaments) {
        branches.push_back({Area::Season, tournament.Path(), kSeasonKey});
        branches.push_back({Area::Result, tournament.Results()});
        branches.push_back({Area::Place, tournament.Places()});
        branches.push_back({Area::Receipt, tournament.Receipts()});
    }
    return branches;
}

}  // namespace

const Tournament& TournamentAt(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    const auto found = std::ranges::find(kAllTournaments, path, &Tournament::Path);
    if (found == kAllTournaments.end()) throw Refusal(Status::Invalid, "there is no such tournament");
    return *found;
}

Location Locate(std::string_view path) {
    static const std::vector<Branch> branches = ListBranches();
    const Segments segments = SplitPath(path);
    for (const Branch& branch : branches) {
        auto [unmatched, rest] = std::ranges::mismatch(branch.prefix, segments);
        // The path leaves this branch or ends above it. "Tournament" alone is shorter than each
        // prefix that starts with it, so it is denied in the end.
        if (unmatched != branch.prefix.end()) continue;

        Location location{branch.area, branch.collection, branch.onlyKey};
        // "Profile/p1/heroes" gives the key p1 and the inner step heroes. In
        // "Tournament/normal/setup/end" the branch brings its own key, so only end is left, as an
        // inner step.
        if (location.key.empty() && rest != segments.end()) location.key = *rest++;
        location.inner.assign(rest, segments.end());
        return location;
    }
    throw Refusal(Status::Denied, "the path is closed");
}

}  // namespace hk::cloud
