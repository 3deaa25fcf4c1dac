#include "cloud/claims.h"

#include <algorithm>

#include "cloud/protocol.h"
#include "cloud/seasons.h"
#include "cloud/storage/storage.h"
#include "cloud/tree.h"

namespace hk::cloud {
namespace {

constexpr std::size_t kMinTokenLength = 16;
constexpr std::size_t kMaxTokenLength = 64;
constexpr std::string_view kTokenAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

/// A player claims at most once a season in each tournament, with one device at a time: this many
/// receipts cover a device that comes back after weeks and a few rollovers, and keep the record small.
constexpr std::size_t kKeptReceipts = 8;

bool IsToken(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& token = value.get_ref<const std::string&>();
    return token.size() >= kMinTokenLength && token.size() <= kMaxTokenLength &&
           token.find_first_not_of(kTokenAlphabet) == std::string::npos;
}

}  // namespace

ClaimTicket ParseClaimTicket(std::string_view json) {
    const Json ticket = ParseValue(json);
    const Json token = ticket.is_object() ? ticket.value("token", Json()) : Json();
    const Json season = ticket.is_object() ? ticket.value("season", Json()) : Json();
    const auto start = season.is_string() ? ParseInstant(season.get<std::string>()) : std::nullopt;
    if (!IsToken(token) || !start) {
        throw Refusal(Status::Invalid, "a claim's ticket is a token and the start of the season it is for");
    }
    return {token.get<std::string>(), *start};
}

std::string ClaimPlace(Rows& rows, const Tournament& tournament, const std::string& player,
                       const ClaimTicket& ticket) {
    Json receipts = Json::parse(rows.Get(tournament.Receipts(), player).value_or(kNothing));
    if (!receipts.is_array()) receipts = Json::array();
    for (const Json& receipt : receipts) {
        if (receipt.value("token", "") == ticket.token) return receipt.value("place", Json()).dump();
    }

    // A ticket of an earlier season stands for a place that the rollover has taken back, and must not
    // claim the one that the player won since.
    const auto season = rows.Get(tournament.Path(), kSeasonKey);
    if (!season || ParseSeason(*season).start != ticket.season) {
        throw Refusal(Status::Conflict, "the places of that season are gone");
    }
    const auto place = rows.Get(tournament.Places(), player);
    if (!place) throw Refusal(Status::Conflict, "there is no place to claim");

    rows.Erase(tournament.Places(), player);
    receipts.push_back(
        {{"token", ticket.token}, {"season", FormatInstant(ticket.season)}, {"place", Json::parse(*place)}});
    if (receipts.size() > kKeptReceipts) receipts.erase(receipts.begin(), receipts.end() - kKeptReceipts);
    rows.Put(tournament.Receipts(), player, receipts.dump());
    return *place;
}

}  // namespace hk::cloud
