/*
 * Decides which line-up the next battle uses: the imposed heroes in a legend tournament, the
 * player's saved choice otherwise.
 */
#include "game/foundation/state/game_setup.h"

#include "game/foundation/state/game_datas.h"

namespace hk::GameSetup {

// Both parts are needed: the tournament type may still say legend from an earlier tournament while
// a normal battle is being set up.
bool IsLegendTournament() {
    return gameMode == GameMode::tournament && GameTournamentSetup::tournamentType == TournamentType::legend;
}

std::vector<HeroID> heroesSelected() {
    return IsLegendTournament() ? heroesUsedLegendTournament : GameDatas::heroesSelected();
}

// Towers are the player's own even in a legend tournament.
std::vector<TowerID> towersSelected() {
    return GameDatas::towersSelected();
}

}  // namespace hk::GameSetup
