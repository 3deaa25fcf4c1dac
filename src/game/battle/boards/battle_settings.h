#pragma once

#include "game/foundation/popups/board_settings.h"

namespace hk {

/// The pause board: the volumes, and leaving or restarting the battle, each after a confirmation.
class BoardSettingsGamePlay final : public BoardSettings {
public:
    void Quit();
    void PlayAgain();
};

/// Writes the game's version into the label of its object.
class AppVersion final : public Component {
private:
    void Awake() override;
};

void BuildBoardSettingsGamePlay(Object& root);

}  // namespace hk
