/*
 * Sets up the two places where a profile is seen: the player's own board, filled from local state,
 * and the popup for somebody else, filled from the cloud. Both show it through a `ProfileTable`,
 * built with a different owner.
 */
#include "game/online/profile/profile_boards.h"

#include "game/online/backup/backup_table.h"
#include "game/online/profile/profile_table.h"

namespace hk {
namespace {

/// A bobbing bubble over `target`, which lets taps through.
Object& AddMarker(Object& target, std::string name, const char* key) {
    // Starts hidden, until `HintName` or `HintBackup` switches it on.
    auto marker = kit::Box(target, std::move(name)).Pin(Align::Top, 0, 56).Hidden();
    marker.Add<kit::Entrance>(kit::Entrance::Style::pop, 0.3f);
    auto bubble = kit::Surface(marker, "bubble", {600, 96});
    bubble->raycastTarget = false;
    bubble.Add<kit::Bob>(Vec2{0, 8}, 1.2f);
    kit::BubbleTail(bubble, 0);
    kit::Ink(bubble, "HintText", kit::Key(key), 34).Fill({26, 6, 26, 14});
    return marker;
}

}  // namespace

void BoardProfilePlayer::OnBegin() {
    profileTable->Setup(Profile::GetMine());
}

void PopupProfilePlayer::Setup(const std::string& id) {
    // Clears what the table still shows of the player looked at before, since the answer takes
    // time.
    profileTable->Setup({});
    Profile::GetProfile(id, Guarded(*this, [this](const std::optional<Profile>& profile) {
                            profileTable->Setup(profile.value_or(Profile{}));
                        }));
}

void BuildBoardProfilePlayer(Object& root) {
    constexpr float kWidth = 1020;
    auto& board = root.Add<BoardProfilePlayer>();
    Object& content = kit::FullScreen(root, kit::Key("profile"));
    // Over the title bar, which the name's marker reaches into.
    content.SetAsLastSibling();
    auto column = kit::Column(content, 18).Fill({0, 6, 0, 26});
    // The table has to be built before the markers, as the first one hangs on its name field. The
    // backup table is added to the same column afterwards, so it comes below.
    board.profileTable = AddProfileTable(column, kWidth, ProfileTable::Owner::me);
    board.hintNameObj = AddMarker(board.profileTable->nameInput->object(), "HintName", "hint_name");
    board.hintBackupObj = AddMarker(AddBackupTable(column, kWidth), "HintBackup", "hint_backup");
}

void BuildPopupProfilePlayer(Object& root) {
    auto dialog = kit::Dialog(root, {1052, 1640},
                              {.title = kit::Key("profile"), .closable = true, .ribbon = kit::Blue});
    root.Add<PopupProfilePlayer>().profileTable =
        AddProfileTable(dialog, 940, ProfileTable::Owner::anotherPlayer);
}

}  // namespace hk
