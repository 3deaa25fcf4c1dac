#include "cloud/access.h"

#include <array>

#include "cloud/accounts.h"
#include "cloud/protocol.h"

namespace hk::cloud {
namespace {

enum class Who { Nobody, Anyone, Players, Owner, UnbannedOwner, Admins };

Who Allowed(Area area, Action action) {
    using enum Who;
    // What nobody may write here belongs to the operator or to the rollover. Collections that grow with
    // the number of players can be ranked but never listed. A banned owner keeps the backup alone: no
    // profile to publish again once it has been cleared, no result and no place to claim. Receipts are
    // written by the claims alone.
    // clang-format off
    constexpr std::array<std::array<Who, 5>, 9> kRules = {{
        //             Read     List     Rank     Write          Remove
        /* Version */ {Anyone,  Anyone,  Nobody,  Nobody,        Nobody},
        /* Backup  */ {Owner,   Nobody,  Nobody,  Owner,         Owner},
        /* Profile */ {Players, Nobody,  Players, UnbannedOwner, Admins},
        /* Ban     */ {Players, Players, Nobody,  Admins,        Admins},
        /* Switch  */ {Players, Nobody,  Nobody,  Nobody,        Nobody},
        /* Season  */ {Players, Nobody,  Nobody,  Nobody,        Nobody},
        /* Result  */ {Players, Nobody,  Players, UnbannedOwner, Admins},
        /* Place   */ {Players, Players, Nobody,  Nobody,        UnbannedOwner},
        /* Receipt */ {Owner,   Nobody,  Nobody,  Nobody,        Nobody},
    }};
    // clang-format on
    return kRules.at(static_cast<std::size_t>(area)).at(static_cast<std::size_t>(action));
}

bool Includes(Who who, Rows& rows, const std::string& player, const std::string& owner) {
    switch (who) {
        case Who::Nobody: return false;
        case Who::Anyone:
        case Who::Players: return true;
        case Who::Owner: return player == owner;
        case Who::UnbannedOwner: return player == owner && !IsBanned(rows, player);
        case Who::Admins: return IsAdministrator(rows, player);
    }
    return false;
}

}  // namespace

bool IsPublic(Area area, Action action) {
    return Allowed(area, action) == Who::Anyone;
}

void CheckAccess(Rows& rows, const std::string& player, const Location& location, Action action) {
    const bool takesCollection = action == Action::List || action == Action::Rank;
    if (takesCollection != location.IsCollection() ||
        !Includes(Allowed(location.area, action), rows, player, location.key)) {
        throw Refusal(Status::Denied, "the rules do not allow this");
    }
}

}  // namespace hk::cloud
