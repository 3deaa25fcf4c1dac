/*
 * Loads and stores records as JSON text and decides what a record may look like. The member tables
 * drive both the shape check and the index: StoreRecord checks a record against the table of its
 * area, then hands the body and the scores of the indexed members to one Put, so that a ranking
 * follows its records. Committing is left to the caller, who holds the lease.
 */
#include "cloud/records.h"

#include <algorithm>
#include <span>

#include "cloud/instant.h"
#include "cloud/protocol.h"
#include "cloud/storage/storage.h"

namespace hk::cloud {
namespace {

constexpr std::size_t kMaxSharedRecordBytes = 8 * 1024;
constexpr char kPlayTime[] = "time";

bool IsText(const Json& value) {
    return value.is_string();
}

bool IsDuration(const Json& value) {
    return value.is_string() && ParseDuration(value.get<std::string>());
}

/// A list of {"Item1": id, "Item2": number}, with an "unlocked" flag as the third item of some.
bool IsTupleList(const Json& value) {
    // The object test comes first because value() throws on anything else. A missing Item1 or
    // Item2 becomes null and is no number, while a missing Item3 becomes false and passes. An
    // empty list fits.
    return value.is_array() && std::ranges::all_of(value, [](const Json& tuple) {
               return tuple.is_object() && IsInt32(tuple.value("Item1", Json())) &&
                      IsInt32(tuple.value("Item2", Json())) && tuple.value("Item3", Json(false)).is_boolean();
           });
}

enum class Indexed { No, Yes };

/// A member may be missing, and unknown ones are kept, so that builds of different ages share a cloud.
struct Member {
    const char* name;
    bool (*fits)(const Json&);
    Indexed indexed = Indexed::No;
};

constexpr Member kProfileMembers[] = {
    {"playerAvatarIndex", IsInt32},
    {"playerName", IsText},
    {"vipCurrent", IsInt32, Indexed::Yes},
    {"expCurrent", IsInt32, Indexed::Yes},
    {"stageUnlocked", IsInt32, Indexed::Yes},
    {"gems", IsInt32, Indexed::Yes},
    {"crystals", IsInt32, Indexed::Yes},
    {"heroes", IsTupleList},
    {"towers", IsTupleList},
    {"items", IsTupleList},
};

constexpr Member kResultMembers[] = {
    {"playerName", IsText},         {"vipLevel", IsInt32},
    {"avatarIndex", IsInt32},       {"heroesRankUsed", IsTupleList},
    {kWave, IsInt32, Indexed::Yes}, {"gem", IsInt32},
    {"crystal", IsInt32},           {kPlayTime, IsDuration},
};

/// Empty for the areas whose records are not shown to other players.
std::span<const Member> SharedMembersOf(Area area) {
    if (area == Area::Profile) return kProfileMembers;
    if (area == Area::Result) return kResultMembers;
    // StoreRecord takes an empty table to mean a record that is not shared: no shape check, no
    // "id" and the larger size limit.
    return {};
}

void CheckShape(const Json& record, std::span<const Member> members) {
    if (!record.is_object()) throw Refusal(Status::Invalid, "the record is not an object");
    for (const Member& member : members) {
        const auto value = record.find(member.name);
        // A member that is present as null does not count as missing and has to fit.
        if (value != record.end() && !member.fits(*value)) {
            throw Refusal(Status::Invalid, std::string("the record's ") + member.name + " is malformed");
        }
    }
}

std::vector<Score> ScoresOf(Area area, const Json& record) {
    Ticks tieBreak{};
    if (area == Area::Result && record.contains(kPlayTime)) {
        // StoreRecord runs CheckShape before this, so the text is known to parse and value() has
        // something to give.
        tieBreak = ParseDuration(record[kPlayTime].get<std::string>()).value();
    }
    std::vector<Score> scores;
    for (const Member& member : SharedMembersOf(area)) {
        if (member.indexed == Indexed::No) continue;
        // A missing member scores 0, so the record is still ranked. A result with wave 12 and time
        // "00:10:00" gives one score, 12 with a tie break of 6,000,000,000 ticks.
        scores.push_back({member.name, record.value(member.name, 0), tieBreak.count()});
    }
    return scores;
}

}  // namespace

bool IsRankedBy(Area area, std::string_view member) {
    return std::ranges::any_of(SharedMembersOf(area), [&](const Member& known) {
        return known.indexed == Indexed::Yes && known.name == member;
    });
}

Json LoadRecord(Rows& rows, const Location& location) {
    return Json::parse(rows.Get(location.collection, location.key).value_or(kNothing));
}

Json LoadValue(Rows& rows, const Location& location) {
    return ParseStoredValue(rows.Get(location.collection, location.key).value_or(kNothing), location.inner);
}

void StoreRecord(Rows& rows, const Location& location, Json& record) {
    // Comes before the checks, since null is no object and a shared record could otherwise not be
    // removed.
    if (record.is_null()) {
        rows.Erase(location.collection, location.key);
        return;
    }
    if (location.area == Area::Ban && !record.is_boolean()) {
        throw Refusal(Status::Invalid, "a ban is true or false");
    }
    const auto members = SharedMembersOf(location.area);
    const bool shared = !members.empty();
    if (shared) {
        CheckShape(record, members);
        // Overwrites whatever the client sent, and is set before the record is measured, so that
        // it counts towards both limits.
        record["id"] = location.key;
    }
    // Edits of its members one by one could otherwise build a record that costs more to read than any
    // body may.
    if (ParsedBytes(record) > kMaxParsedBytes) {
        throw Refusal(Status::TooLarge, "the record holds too many values for its size");
    }
    const std::string body = record.dump();
    // Measured on the text that will be stored, so an edit of one member is judged by the size of
    // the whole record.
    if (body.size() > (shared ? kMaxSharedRecordBytes : kMaxBodyBytes)) {
        throw Refusal(Status::TooLarge, "the record is too large");
    }
    rows.Put(location.collection, location.key, body, ScoresOf(location.area, record));
}

}  // namespace hk::cloud
