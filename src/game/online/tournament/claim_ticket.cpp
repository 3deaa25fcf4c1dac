/*
 * Keeps at most one ticket for each tournament as JSON text in the saved preferences. `Issue`
 * saves a ticket over the one before, `Waiting` reads it back until `Forget` deletes it, and
 * `KeepThrough` carries the texts over a wipe. They share the key from `KeyOf`, so changing its
 * form would lose sight of the tickets already saved.
 */
#include "game/online/tournament/claim_ticket.h"

#include <nlohmann/json.hpp>

#include "game/foundation/state/json_parse.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/text/format.h"
#include "platform/account.h"

namespace hk::ClaimTicket {
namespace {

/// As long as a player's id, which no device guesses.
constexpr std::size_t kTokenBytes = 16;

}  // namespace

// A field absent from the saved text takes its default, so a text without a token reads as an
// empty one, which `Waiting` treats as no ticket.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ticket, token, season)

std::string Ticket::ToJson() const {
    return JsonParse::ToJson(*this);
}

std::string KeyOf(TournamentType type) {
    return Format("ClaimTicket{0}", type);
}

std::optional<Ticket> Waiting(TournamentType type) {
    const auto ticket = JsonParse::FromJson<Ticket>(SavePrefs::GetString(KeyOf(type)));
    if (!ticket || ticket->token.empty()) return std::nullopt;
    return ticket;
}

std::optional<Ticket> Issue(TournamentType type, DateTime season) {
    Ticket ticket{platform::RandomHex(kTokenBytes), season.ToIso()};
    // Leaves before saving, so a ticket already stored stays as it was.
    if (ticket.token.empty()) return std::nullopt;
    SavePrefs::SetString(KeyOf(type), ticket.ToJson());
    return ticket;
}

void Forget(TournamentType type) {
    SavePrefs::DeleteKeyString(KeyOf(type));
}

void KeepThrough(const std::function<void()>& wipe) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const TournamentType type : AllMembers<TournamentType>()) {
        if (std::string ticket = SavePrefs::GetString(KeyOf(type)); !ticket.empty())
            kept.emplace_back(KeyOf(type), std::move(ticket));
    }
    wipe();
    for (const auto& [key, ticket] : kept) SavePrefs::SetString(key, ticket);
}

}  // namespace hk::ClaimTicket
