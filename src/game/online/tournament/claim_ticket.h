#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/online/tournament/tournament_records.h"

/// The ticket with which this device claims its place in a tournament. It is saved before the claim leaves
/// and forgotten in the frame that grants the place, so a claim whose answer was lost, or whose game was
/// killed, is asked again with the same ticket and paid once. It belongs to the device and stays out of
/// backups: a copy on another device could be paid again.
namespace hk::ClaimTicket {

struct Ticket {
    std::string token;
    /// The start of the season that was shown when the player claimed, as the season's record writes it.
    std::string season;

    std::string ToJson() const;
};

/// The ticket of a claim that has not been answered yet.
std::optional<Ticket> Waiting(TournamentType type);
/// Makes a ticket for that season and saves it. None when the device has no randomness to give.
std::optional<Ticket> Issue(TournamentType type, DateTime season);
void Forget(TournamentType type);
/// The saved text that holds the tournament's ticket.
std::string KeyOf(TournamentType type);

/// Runs `wipe`, which clears the save, and keeps the tickets through it.
void KeepThrough(const std::function<void()>& wipe);

}  // namespace hk::ClaimTicket
