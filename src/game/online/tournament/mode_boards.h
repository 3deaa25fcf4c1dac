#pragma once

#include "game/foundation/boards/boards.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// Explains the tournaments, and leads on to the game modes.
class BoardNoticeTournament final : public Component, public IBoard {
public:
    /// Where the hint flies when the board closes.
    Ref<Object> posHint;

    void OnClose() override;
    void ViewGameMode();
};

/// The campaign and the two tournaments side by side, to pick one from.
class BoardGameMode final : public Component, public IBoard {
public:
    static void OpenCampaign();
    static void OpenTournament(TournamentType type);
};

void BuildBoardNoticeTournament(Object& root);
void BuildBoardGameMode(Object& root);

}  // namespace hk
