/*
 * Opens the shared popups as game code does, taps their buttons by name and looks at what is left
 * on screen. Placement is read after a short wait, when the popup has settled.
 */
#include "game/foundation/popups/common_popups.h"

#include "game/foundation/popups/game_notice.h"
#include "support/scene_test.h"

namespace hk {
namespace {

using CommonPopups = SceneTest;

TEST_F(CommonPopups, AnAnswerMayAskTheNextQuestion) {
    std::string answers;
    // The answer reopens the very popup that is closing, so a close that came after the callback
    // would hide the second question.
    GameNotice::PushConfirm("First?", [&] {
        answers += "yes";
        GameNotice::PushConfirm("Second?", {}, [&] { answers += " no"; });
    });

    Click("PopupConfirm", "Ok");
    ASSERT_TRUE(IsShown("PopupConfirm"));
    EXPECT_EQ(MessageOf("PopupConfirm"), "Second?");

    Click("PopupConfirm", "Cancel");
    EXPECT_EQ(answers, "yes no");
    EXPECT_FALSE(IsShown("PopupConfirm"));
}

TEST_F(CommonPopups, ADescriptionLeansTowardsTheMiddleOfTheScreen) {
    // The bubble sits 3 above its point and 2 to the side: -3 gives -1 and 3 gives 1. A point at
    // exactly 0 is treated like the left half.
    for (const auto& [x, bubbleX] : {std::pair{0.0f, 2.0f}, {-3.0f, -1.0f}, {3.0f, 1.0f}}) {
        GameNotice::PushDescription("Text", {x, 1});
        Wait(0.5f);
        EXPECT_LT(Distance(Find("Bubble").position(), {bubbleX, 4}), 1e-3f) << x;
        EXPECT_EQ(IsShown("ArrowRight"), x > 0);
        EXPECT_EQ(IsShown("ArrowLeft"), x <= 0);
    }
}

TEST_F(CommonPopups, APlacedDescriptionStaysWhereItWasPutUntilATap) {
    Popup_UIs::OpenPopup<PopupDescription>("PopupDescription")->Show({1, -2}, "Text");
    Wait(0.5f);
    const Object& plate = *Find("PopupDescription").Require<PopupDescription>().board;
    EXPECT_LT(Distance(plate.position(), {1, -2}), 1e-3f);
    Click("PopupDescription", "Dismiss");
    EXPECT_FALSE(Popup_UIs::IsPopupOpening());
}

}  // namespace
}  // namespace hk
