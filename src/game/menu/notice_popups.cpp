/*
 * Builds two notice dialogs and a switch that other boards can reuse. Each build function adds its
 * component to the root first, then lays out the dialog and ties the buttons to that component's
 * methods. Both dialogs can lead to the `GamePlay` scene: the upgrade notice just loads it and
 * relies on a battle set up beforehand, while the other first takes the stage from
 * `MapSave::current`. The switch shows a saved flag when it starts and writes it back at each
 * change.
 */
#include "game/menu/notice_popups.h"

#include "game/battle/state/map_save.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/kit/switch.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/menu/menu.h"

namespace hk {
namespace {

constexpr Vec2 kButtonSize{380, 130};

void AddMessage(Object& dialog, const char* key) {
    kit::Paragraph(kit::Card(dialog, {788, 230}), "Message", kit::Key(key));
}

}  // namespace

void PopupNoticeUpgrade::Continue() {
    LoadingManager::LoadScene("GamePlay");
}

void PopupNoticeUpgrade::Upgrade() {
    // This one is a popup and not a board, so it hides its own object instead of going through
    // `Board_UIs`.
    object().SetActive(false);
    Menu::Instance->SelectTab(MenuTab::kTowers);
}

void PopupNoticePlayContinue::Continue() {
    // With no snapshot there is no stage to read, so this ends like a refusal: the save is cleared
    // and the board closes.
    if (!MapSave::current) return Cancel();
    GameSetup::stageSelected = MapSave::current->stage;
    LoadingManager::LoadScene("GamePlay");
}

void PopupNoticePlayContinue::Cancel() {
    MapSave::Clear();
    Board_UIs::Instance->CloseBoard(object().name());
}

void DontShowAgainBoard::Start() {
    const Ref<Toggle> toggle = object().GetInChildren<Toggle>();
    // The saved value is shown before the listener is added and without a notification, so that it
    // does not count as a change by the player.
    toggle->SetIsOnWithoutNotify(GameDatas::IsDontShowAgain(boardID));
    toggle->onValueChanged.Add(*this, [this](bool on) { GameDatas::SetDontShowAgain(boardID, on); });
}

kit::Widget<LinearLayout> AddDontShowAgain(Object& parent, BoardID boardID) {
    auto row = kit::Switch(parent, "DontShowAgain", kit::Key("dont_show_again"));
    // `Start` reads the flag of this board, so the ID has to be set before it runs.
    row.Add<DontShowAgainBoard>().boardID = boardID;
    return row->Require<LinearLayout>();
}

void BuildPopupNoticeUpgrade(Object& root) {
    auto& popup = root.Add<PopupNoticeUpgrade>();
    auto dialog = kit::Dialog(root, {900, 0}, {.title = kit::Key("title_notice_upgrade"), .closable = true});
    auto picture = kit::Box(dialog, "Illustration", {788, 280});
    kit::Rays(picture, 460);
    kit::Picture(picture, "menu/tabs/towers", {250, 250});
    kit::Icon(picture, "upgrade", 130).At(130, -60).Add<kit::Bob>(Vec2{0, 12}, 1.2f);
    AddMessage(dialog, "notice_upgrade_towers");
    AddDontShowAgain(dialog, BoardID::boardNoticeUpgrade);
    auto buttons = kit::Row(dialog);
    kit::Button(buttons, "PlayAnyway", kit::Key("play_anyway"), kit::Quiet, kButtonSize)
        .OnClick(popup, &PopupNoticeUpgrade::Continue);
    kit::Button(buttons, "GoUpgrade", kit::Key("upgrade"), kit::Go, kButtonSize)
        .OnClick(popup, &PopupNoticeUpgrade::Upgrade);
}

void BuildPopupNoticePlayContinue(Object& root) {
    auto& board = root.Add<PopupNoticePlayContinue>();
    auto dialog = kit::Dialog(root, {900, 0}, {.title = kit::Key("title_play_continue")});
    AddMessage(dialog, "notice_play_continue");
    auto buttons = kit::Row(dialog);
    kit::Button(buttons, "Cancel", kit::Key("cancel"), kit::Quiet, kButtonSize)
        .OnClick(board, &PopupNoticePlayContinue::Cancel);
    kit::Button(buttons, "Continue", kit::Key("continue"), kit::Go, kButtonSize)
        .OnClick(board, &PopupNoticePlayContinue::Continue);
}

}  // namespace hk
