#pragma once

#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/kit/kit.h"

namespace hk {

/// The two tournaments, a tab each. It opens on the one that was last shown or played.
class BoardTournament final : public Component, public IBoard {
public:
    /// In the order of `TournamentType`; each has an `ITab`.
    std::vector<Ref<Object>> tabs;
    Ref<kit::TabBar> buttonTabs;

    void OnBegin() override;
    /// However the board goes, the rest of the menu must not see the legend tournament's hero levels.
    void OnClose() override { Clean(); }

    /// `tabIndex` counts from 1.
    void SelectTab(int tabIndex);
    /// Leaves tournament mode.
    void Clean();
    void Discussion();
};

void BuildBoardTournament(Object& root);

}  // namespace hk
