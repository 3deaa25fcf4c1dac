/*
 * Builds the pause board and wires its buttons. Quitting and restarting ask first and, once
 * confirmed, clear the saved map before loading; resuming acts at once. The version label starts
 * empty and is filled when its component awakes.
 */
#include "game/battle/boards/battle_settings.h"

#include "game/battle/state/battle_controller.h"
#include "game/battle/state/map_save.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/text/text.h"
#include "version.h"

namespace hk {

void BoardSettingsGamePlay::Quit() {
    // The callback captures nothing, so it does not depend on this board still existing when the
    // player answers.
    GameNotice::PushConfirm(Text("notice_quit_game"), [] {
        MapSave::Clear();
        LoadingManager::LoadScene("GameMenu");
    });
}

void BoardSettingsGamePlay::PlayAgain() {
    GameNotice::PushConfirm(Text("notice_play_again"), [] {
        MapSave::Clear();
        LoadingManager::Reload();
    });
}

void AppVersion::Awake() {
    Require<Label>().SetText(Format("Version: {0}", kVersion));
}

void BuildBoardSettingsGamePlay(Object& root) {
    // Added first, because the sliders and buttons are bound to it.
    auto& board = root.Add<BoardSettingsGamePlay>();
    auto dialog = kit::Dialog(root, {900, 0},
                              {.title = kit::Key("title_paused"), .closable = true, .ribbon = kit::Blue});
    AddVolumeSliders(dialog, board);
    auto row = kit::Row(dialog, 20);
    kit::Button(row, "Quit", "home", kit::Key("quit"), kit::Danger, {384, 124})
        .OnClick(board, &BoardSettingsGamePlay::Quit);
    kit::Button(row, "PlayAgain", "replay", kit::Key("play_again"), kit::Gold, {384, 124})
        .OnClick(board, &BoardSettingsGamePlay::PlayAgain);
    // As wide as the two buttons above with the row's 20: 384 + 20 + 384 = 788.
    kit::Button(dialog, "Resume", "play", kit::Key("resume"), kit::Go, {788, 140}).OnClick(board, [] {
        GamePlay_Controller::Instance->ResumeGame();
    });
    kit::Label(dialog, "Version", {}, 30).Tint(kit::kMuted).Add<AppVersion>();
}

}  // namespace hk
