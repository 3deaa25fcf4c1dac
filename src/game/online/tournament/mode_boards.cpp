/*
 * Builds the board that explains the tournaments and the board that offers the game modes, and
 * leads from one to the other. Picking a tournament stores its type and opens `BoardTournament`,
 * which selects its tab from that type; picking the campaign just closes the board. Boards are
 * opened by name, so a board that is renamed has to be renamed in these calls too.
 */
#include "game/online/tournament/mode_boards.h"

#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

// Shared by the cards and plates of both dialogs; it leaves 112 of a dialog's 980 for the sides.
constexpr float kLineWidth = 868;

void AddRule(Object& dialog, const char* icon, const char* key) {
    auto card = kit::Card(dialog, {kLineWidth, 190});
    kit::Icon(card, icon, 116).Pin(Align::Left, 96, 2);
    kit::Paragraph(card, "Rule", kit::Key(key), 36).Fill({174, 22, 48, 26}).Justify(Align::Left);
}

// The whole plate is the button, with the picture, the texts and the arrow as its content. The
// caller attaches the click to what is returned.
kit::Widget<Button> AddMode(Object& dialog, std::string name, const char* picture, const char* titleKey,
                            const char* textKey) {
    auto plate = kit::Plate(dialog, {kLineWidth, 260}).Named(std::move(name));
    auto socket = kit::Box(plate, "Socket").Pin(Align::Left, 130, 4);
    kit::Glow(socket, 280, kit::kAmber.WithAlpha(0.7f));
    kit::Icon(socket, picture, 200);
    // The title and the text below share a left edge at 256, clear of the picture. The title ends
    // 94 below the top and the text begins at 96.
    kit::Title(plate, kit::Key(titleKey), 50).Size(500, 70).At(Align::TopLeft, 256, -24).Justify(Align::Left);
    kit::Paragraph(plate, "About", kit::Key(textKey), 32).Fill({256, 96, 100, 30}).Justify(Align::TopLeft);
    kit::Icon(plate, "next", 72).At(Align::Right, -22, 4);
    return kit::Tappable(plate);
}

}  // namespace

void BoardNoticeTournament::OnClose() {
    EffectManager::BoardHint(object(), *posHint);
}

void BoardNoticeTournament::ViewGameMode() {
    Board_UIs::Instance->CloseBoard(object().name());
    Board_UIs::Instance->OpenBoard("BoardGameMode");
}

// The stored tournament type stays as it is, so the tournament board still opens on the last one.
void BoardGameMode::OpenCampaign() {
    Board_UIs::Instance->CloseBoard();
}

void BoardGameMode::OpenTournament(TournamentType type) {
    Board_UIs::Instance->CloseBoard();
    // Must come before the board opens, because `BoardTournament::OnBegin` reads it to choose the
    // tab.
    GameTournamentSetup::tournamentType = type;
    Board_UIs::Instance->OpenBoard("BoardTournament");
}

void BuildBoardNoticeTournament(Object& root) {
    auto& board = root.Add<BoardNoticeTournament>();
    kit::Backdrop(root);
    auto dialog = kit::Dialog(
        root, {980, 0}, {.title = kit::Key("feature_tournament"), .closable = true, .ribbon = kit::Purple});
    auto picture = kit::Box(dialog, "Illustration", {kLineWidth, 300});
    kit::Rays(picture, 500);
    kit::Picture(picture, "menu/online/cup", {290, 290});
    AddRule(dialog, "wave", "tournament_help_1");
    AddRule(dialog, "ranking", "tournament_help_2");
    AddRule(dialog, "chest", "tournament_help_3");
    kit::Button(dialog, "ViewGameMode", kit::Key("game_modes"), kit::Go, {520, 136})
        .OnClick(board, &BoardNoticeTournament::ViewGameMode);
}

void BuildBoardGameMode(Object& root) {
    auto& board = root.Add<BoardGameMode>();
    kit::Backdrop(root);
    auto dialog =
        kit::Dialog(root, {980, 0}, {.title = kit::Key("game_modes"), .closable = true, .ribbon = kit::Blue});
    AddMode(dialog, "ModeCampaign", "map", "mode_campaign", "mode_campaign_rules")
        .OnClick(board, BoardGameMode::OpenCampaign);
    // These rules are the same texts as on the tournament board's banners, so a change to their
    // wording has to fit in both places.
    AddMode(dialog, "ModeNormal", "menu/online/cup", "tournament_normal", "tournament_normal_rules")
        .OnClick(board, [] { BoardGameMode::OpenTournament(TournamentType::normal); });
    AddMode(dialog, "ModeLegend", "menu/online/cup_legend", "tournament_legend", "tournament_legend_rules")
        .OnClick(board, [] { BoardGameMode::OpenTournament(TournamentType::legend); });
}

}  // namespace hk
