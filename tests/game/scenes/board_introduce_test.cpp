/*
 * Plays the introduction step by step to check what a tap does while text is being typed. Open
 * builds the board and begins the story; each test step then taps through Skip and waits for the
 * next text to start.
 */
#include "game/scenes/start/board_introduce.h"

#include "engine/ui/label.h"
#include "game/foundation/widgets/text_runer.h"
#include "support/game_test.h"

namespace hk {
namespace {

class StoryTest : public GameTest {
protected:
    BoardIntroduce& Open() {
        BoardIntroduce* board = nullptr;
        ChangeScene([&board](Object& root) {
            BuildBoardIntroduce(root);
            board = root.Get<BoardIntroduce>();
        });
        board->OnBegin();
        return *board;
    }

    static bool Typing(const TextRuner& runer) { return runer.activate(); }
    // The label, not the runer, tells whether the whole text is visible, since typing could also
    // stop halfway.
    static bool ShowsAll(const TextRuner& runer) {
        return runer.Require<Label>().visibleGlyphs == Label::kAllGlyphs;
    }
};

TEST_F(StoryTest, ATapShowsTheWholeTalkInEveryStepAndTheLastStillPlaysToItsEnd) {
    BoardIntroduce& board = Open();
    board.Skip();
    Wait(0.3f);
    ASSERT_TRUE(Typing(*board.textRuner1)) << "the narration begins as the first step is skipped";

    board.Skip();
    EXPECT_TRUE(ShowsAll(*board.textRuner1));
    EXPECT_FALSE(Typing(*board.textRuner1));

    Wait(1);
    ASSERT_TRUE(Typing(*board.textRuner2)) << "the heroes' speech comes with the last step";
    board.Skip();
    EXPECT_TRUE(ShowsAll(*board.textRuner2));
    // The tap completes the speech but must not end the step.
    EXPECT_FALSE(board.text3->activeSelf()) << "the invitation waits for the end of the story";
}

}  // namespace
}  // namespace hk
