#pragma once

#include "game/foundation/catalogue/stat_records.h"

namespace hk {

/// Raises a fresh record's hit points and damage by the wave, the difficulty and the mode. Enemies and
/// summoned allies grow alike but for `stageTerm`, which each side works out from the stage.
void GrowWithBattle(AttackData& stats, float stageTerm);

}  // namespace hk
