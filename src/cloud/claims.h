#pragma once

#include <string>
#include <string_view>

#include "cloud/instant.h"
#include "cloud/layout.h"

namespace hk::cloud {

class Rows;

/// What a device sends with the claim of its place, and keeps until it has the answer: a token of its own
/// making, and the season that it saw when it asked.
struct ClaimTicket {
    std::string token;
    Instant season;
};

/// Refuses a text that is not a ticket.
ClaimTicket ParseClaimTicket(std::string_view json);

/// Within the caller's transaction on the player's place: removes the place and keeps a receipt of it under
/// the ticket's token, and answers the place. A ticket that was claimed with before answers its place again
/// and changes nothing, so a device whose answer was lost may ask again, even after a rollover; any other is
/// refused with Conflict unless the player has a place of the season that it names.
std::string ClaimPlace(Rows& rows, const Tournament& tournament, const std::string& player,
                       const ClaimTicket& ticket);

}  // namespace hk::cloud
