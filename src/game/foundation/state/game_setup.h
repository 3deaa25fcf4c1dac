#pragma once

#include <vector>

#include "game/foundation/state/ids.h"

/// The tournament that is being shown or played.
namespace hk::GameTournamentSetup {

inline TournamentType tournamentType = TournamentType::normal;

}  // namespace hk::GameTournamentSetup

/// What the next battle will be. Whoever starts one writes it; it is never reset.
namespace hk::GameSetup {

inline int stageSelected = 2;
inline GameMode gameMode = GameMode::normal;
inline GameLevel gameLevel = GameLevel::normal;
inline std::vector<HeroID> heroesUsedLegendTournament;

/// The legend tournament imposes its heroes, at their highest level.
bool IsLegendTournament();
std::vector<HeroID> heroesSelected();
std::vector<TowerID> towersSelected();

}  // namespace hk::GameSetup
