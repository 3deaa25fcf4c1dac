/*
 * Adds the profile and tournament screens to the menu, linking the tournament notice to the board
 * it hints at, and fills a board that the reward screens added earlier.
 */
#include "game/scenes/menu_online.h"

#include "game/online/profile/avatars.h"
#include "game/online/profile/profile_boards.h"
#include "game/online/promotion/more_game.h"
#include "game/online/tournament/board_tournament.h"
#include "game/online/tournament/mode_boards.h"
#include "game/scenes/menu_scene.h"

namespace hk {

void AddOnlineScreens(const MenuScene& scene) {
    scene.AddBoard("BoardProfilePlayer", BuildBoardProfilePlayer);
    scene.AddPopup("PopupChangePlayerAvatar", BuildPopupChangePlayerAvatar);
    scene.AddPopup("PopupProfilePlayer", BuildPopupProfilePlayer);

    const Object& tournament = scene.AddBoard("BoardTournament", BuildBoardTournament);
    Object& notice = scene.AddBoard("BoardNoticeTournament", BuildBoardNoticeTournament);
    // Found by name inside the board built just above, so that board must come first and keep a
    // "TournamentHelp".
    notice.Require<BoardNoticeTournament>().posHint = tournament.Find("TournamentHelp");
    scene.AddBoard("BoardGameMode", BuildBoardGameMode);

    // `AddRewardScreens` adds this board, and so has to run before this function.
    const Ref<Object> promotions = scene.boards.Find("BoardAds");
    moreGame::AddCarousel(*Ref<Object>(promotions->Find("Dialog")), {788, 320});
}

}  // namespace hk
