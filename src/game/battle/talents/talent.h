#pragma once

#include <vector>

#include "game/foundation/catalogue/talent_database.h"

/// The talents picked in this battle. The list is emptied whenever a scene is unloaded.
namespace hk::Talent {

/// In the order picked; a talent can be there several times.
const std::vector<TalentID>& talentIDs();

/// Posts `TalentAdded`.
void AddTalent(TalentID talentID);
/// Removes the first copy.
void RemoveTalent(TalentID talentID);

/// What the picked copies add up to; empty when there are none.
TalentValues GetValues(TalentID talentID);
/// The first of those values, the talent's percentage; 0 when there are none.
float GetValue(TalentID talentID);

/// Empties the list at every scene unload from now on.
void ResetTalent();

}  // namespace hk::Talent
