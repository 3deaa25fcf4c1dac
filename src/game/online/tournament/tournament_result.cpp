/*
 * Uploads the player's result to the tournament in `GameTournamentSetup`, which the tournament tab
 * sets whenever it opens.
 */
#include "game/online/tournament/tournament_result.h"

#include "game/foundation/state/game_setup.h"
#include "game/online/tournament/tournament_api.h"

namespace hk {

void SubmitTournamentResult(int wave, TimeSpan playTime, std::function<void(bool)> callback) {
    TournamentAPI::UploadMineData(PlayerRankStruct::GetMine(wave, playTime),
                                  GameTournamentSetup::tournamentType, std::move(callback));
}

}  // namespace hk
