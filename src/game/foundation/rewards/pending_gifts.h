#pragma once

#include <vector>

#include "game/foundation/rewards/gift.h"

/// The gifts that the reward popup has been given but not yet granted, kept in the save. The popup writes
/// them in the frame that it is set up, which is the frame that marks them claimed, and clears them in the
/// frame that grants them; so a game that is killed in between grants them when it next starts, and none is
/// granted twice.
namespace hk::PendingGifts {

/// Replaces what is kept; an empty list clears it.
void Keep(const std::vector<Gift>& gifts);
/// What is kept, in order. A gift that does not read, or names what the catalogue no longer has, is left out.
std::vector<Gift> Kept();
/// Grants what is kept and clears it, in one frame.
void GrantKept();

}  // namespace hk::PendingGifts
