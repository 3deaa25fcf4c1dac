// Words that know the game: its scenes, its save, its clock and its screens.

#include <fmt/core.h>

#include "drive/script.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/save_prefs.h"

namespace hk::drive {
namespace {

bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// A number or a string, whichever is stored; 0 when neither is.
std::string Saved(const std::string& key) {
    const std::string text = SavePrefs::GetString(key);
    return text.empty() ? fmt::format("{}", SavePrefs::GetFloat(key)) : text;
}

/// The text of the first shown label of that name, or inside the first shown object of that name.
std::string TextOf(const std::string& name) {
    for (const Object* object : Player::FindAll(name)) {
        for (const Label* label : object->GetAllInChildren<Label>()) {
            if (label->activeAndEnabled()) return label->richText ? StripTags(label->text()) : label->text();
        }
    }
    return "";
}

std::string NameOf(const Object* object) {
    return object ? object->name() : "none";
}

/// A player who has reached that stage and is reminded of nothing. The menu still guides at stages 2 to 5,
/// where it goes by progress alone.
void BecomeVeteran(int stage) {
    const DateTime never = DateTime::FromCalendar(2100, 1, 1);
    GameDatas::SetStageCurrent(stage);
    GameDatas::SetStageOld(stage);
    for (const TutorialID tutorial : AllMembers<TutorialID>()) GameDatas::ClearTutorial(tutorial);
    for (const BoardID board : AllMembers<BoardID>()) GameDatas::SetTimePopBoard(board, never);
    GameDatas::SetTimeClaimDailyGift(never);
}

}  // namespace

void AddGameWords(Script& script, Player& player) {
    script.AddCommand("start", [&](const Arguments&) { player.Enter(kStartScene); });
    script.AddCommand("menu", [&](const Arguments&) {
        // As from the start scene, and not back from a battle.
        GameSetup::gameMode = GameMode::none;
        player.Enter("GameMenu");
    });
    script.AddCommand("admin", [&](const Arguments&) { player.Enter(kAdminScene); });
    script.AddCommand("save KEY VALUE", [](const Arguments& args) {
        if (IsWholeNumber(args[1])) {
            SavePrefs::SetInt(args[0], static_cast<int>(ToNumber(args[1])));
        } else {
            SavePrefs::SetString(args[0], args[1]);
        }
    });
    script.AddCommand("veteran STAGE",
                      [](const Arguments& args) { BecomeVeteran(static_cast<int>(ToNumber(args[0]))); });
    script.AddCommand("skip HOURS", [](const Arguments& args) {
        platform::Services::Get().clock().Advance(TimeSpan::FromHours(ToNumber(args[0])));
    });

    script.AddValue("scene", [](const std::string&) { return World::Current().sceneName(); });
    script.AddValue("board", [](const std::string&) {
        return NameOf(Board_UIs::Instance ? Board_UIs::Instance->topBoard() : nullptr);
    });
    script.AddValue("popup", [](const std::string&) {
        return NameOf(Popup_UIs::Instance ? Popup_UIs::TopPopup() : nullptr);
    });
    script.AddValue("saved", Saved);
    script.AddValue("text", TextOf);
}

}  // namespace hk::drive
