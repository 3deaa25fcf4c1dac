/*
 * Builds a rating board and a feedback board, both of which lead to an outside link. A press on a
 * star goes to `SetStar`, which lights the stars up to that one and shows the button once there is
 * at least one; `Rate` then closes the board, notes that the player has rated and opens the link.
 * The feedback board keeps no state: each of its buttons hands its own topic to the static
 * `SendMail`.
 */
#include "game/menu/offers/rate.h"

#include "game/foundation/services/link.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

constexpr int kStars = 5;

void AddStar(Object& row, BoardRate& board, int number) {
    auto socket = kit::Icon(row, "star_empty", 140).Named(Format("Star{0}", number));
    // `number` is a parameter and has to be copied into the handler. The board can be held by
    // reference, as it sits on the root above its stars.
    kit::Tappable(socket).OnClick(board, [&board, number] { board.SetStar(number); });
    auto lit = kit::Picture(socket, "menu/prizes/star", {146, 146}).Named("LitStar");
    lit.Add<kit::Entrance>(kit::Entrance::Style::pop, 0.04f * static_cast<float>(number));
    // Star numbers start at 1 and indexes at 0, so the stars must be added in ascending order for
    // `SetStar` to light the right ones.
    board.stars.push_back(lit);
}

}  // namespace

void BoardRate::SetStar(int count) {
    star = count;
    // With a `count` of 3, indexes 0 to 2 are lit and 3 and 4 go dark. A `count` of 0 darkens them
    // all and hides the button below, which is how `OnBegin` resets the board.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < star);
    buttonRate->SetActive(star > 0);
}

void BoardRate::Rate() {
    Close();
    // Just the fact of rating is saved here; the number of stars goes no further than this board.
    GameDatas::SetIsRated(true);
    Link::Open(Link::linkGame());
}

void BoardFeedback::SendMail(std::string_view topic) {
    Link::Open(Link::GetLinkMail(topic));
}

void BuildBoardRate(Object& root) {
    constexpr Vec2 kButtonSize{380, 128};
    auto& board = root.Add<BoardRate>();
    auto dialog =
        kit::Dialog(root, {900, 0}, {.title = kit::Key("rate_title"), .closable = true, .ribbon = kit::Gold});
    AddShowcase(dialog, "day", {788, 360},
                {{"cards/heroes/farios", {-220, 0}, 300},
                 {"cards/heroes/andor", {220, 0}, 300},
                 {"ui/icons/heart_crystal", {0, 110}, 170, true}});
    kit::Paragraph(dialog, "Pitch", kit::Key("rate_pitch"), 40);
    auto stars = kit::Row(kit::Plate(dialog, {788, 196}), 8);
    for (int number = 1; number <= kStars; ++number) AddStar(stars, board, number);
    auto buttons = kit::Row(dialog);
    kit::Button(buttons, "Feedback", "mail", kit::Key("feedback"), kit::Blue, kButtonSize).OnClick(board, [] {
        Board_UIs::Instance->OpenBoard("BoardFeedback");
    });
    // `SetStar` uses this without a test for null, so it has to be set before the board first
    // opens.
    board.buttonRate = kit::Button(buttons, "Rate", kit::Key("feature_rate"), kit::Go, kButtonSize)
                           .OnClick(board, &BoardRate::Rate);
}

void BuildBoardFeedback(Object& root) {
    struct Topic {
        /// Also the mail's subject, which is for us to sort by and so is not translated.
        const char* name;
        const char* icon;
        const char* key;
    };
    constexpr Topic kTopics[] = {{"Bug", "warning", "feedback_bug"},
                                 {"Idea", "bolt", "feedback_idea"},
                                 {"Balance", "battle", "feedback_balance"},
                                 {"Other", "chat", "feedback_other"}};

    auto& board = root.Add<BoardFeedback>();
    auto dialog =
        kit::Dialog(root, {900, 0}, {.title = kit::Key("feedback"), .closable = true, .ribbon = kit::Blue});
    AddShowcase(dialog, "dawn", {788, 300}, {{"menu/prizes/letter", {0, 10}, 270, true}});
    kit::Paragraph(dialog, "Pitch", kit::Key("feedback_pitch"), 38);
    for (const Topic& topic : kTopics) {
        // The handler outlives `kTopics`, which is a local array, so it copies the pointer to the
        // name. The string literal behind that pointer lasts as long as the program.
        kit::Button(dialog, topic.name, topic.icon, kit::Key(topic.key), kit::Blue, {720, 120})
            .OnClick(board, [subject = topic.name] { BoardFeedback::SendMail(subject); });
    }
}

}  // namespace hk
