/*
 * Drives the widgets as a player would, with touches and keys sent to a test screen, and checks
 * what is shown, scrolled or can be tapped. Layout matters here: later siblings cover earlier
 * ones, and whatever is covered cannot be tapped.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/widgets/button_keyboard.h"
#include "game/foundation/widgets/scroll_rect_fixed.h"
#include "game/foundation/widgets/text_runer.h"
#include "game/foundation/widgets/tutorial_focus.h"
#include "support/game_test.h"
#include "support/test_screen.h"

namespace hk {
namespace {

class Widgets : public GameTest, public TestScreen {
protected:
    using GameTest::Step;

    // The list shows 800 of its content, so a height of 4000 leaves 3200 to scroll.
    ScrollRectFixed& AddList(float contentHeight) {
        auto& list = Add<ScrollRectFixed>("List", {0, 0}, {400, 800});
        list.AddContent().SetSize({400, contentHeight});
        return list;
    }
};

TEST_F(Widgets, TypingGoesByCharacterWhilePausedAndANewTextReplacesTheOld) {
    Time::SetScale(0);
    auto& label = Add<Label>("Talk", {0, 0}, {400, 100});
    auto& typist = label.object().Add<TextRuner>();
    std::string finished;
    typist.SetText("ab", [&] { finished += "old"; });
    typist.SetText("Thắng!", [&] { finished += "new"; });
    // Six characters, though more bytes in UTF-8, are all visible after five steps; the end is
    // reported only a step later.
    Step(5);
    EXPECT_TRUE(typist.activate());
    EXPECT_EQ(label.visibleGlyphs, 6);
    Step();
    EXPECT_FALSE(typist.activate());
    EXPECT_EQ(finished, "new");

    typist.SetText("skipped", [&] { typist.SetText("next"); });
    // Ignore ends the text at once and calls back, so it must be done with its own state first, or
    // it would switch off the text that the callback starts.
    typist.Ignore();
    EXPECT_TRUE(typist.activate()) << "a callback may start the next text";
}

TEST_F(Widgets, OneKeyPressClosesOnlyTheTopmostPopup) {
    std::vector<Object*> popups;
    for (const char* name : {"First", "Second", "Third"}) {
        Object& popup = Add<Image>(name, {0, 0}, {1000, 1000}).object();
        auto& close = Add<Button>("Close", {0, 0}, {100, 100}, &popup);
        close.OnClick(popup, [&popup] { popup.SetActive(false); }).object().Add<ButtonKeyBoard>(Key::Escape);
        popups.push_back(&popup);
    }
    // Puts the second popup on top, so that neither the order of creation nor that of registration
    // gives the right answer. Closing it uncovers another popup, which the same key press must
    // leave open.
    popups[1]->SetAsLastSibling();
    Send(KeyInput{Key::Escape});
    EXPECT_TRUE(popups[0]->activeSelf() && !popups[1]->activeSelf() && popups[2]->activeSelf());
}

TEST_F(Widgets, ListFollowsOnlyTheFingerThatCameLast) {
    ScrollRectFixed& list = AddList(4000);
    const auto offset = [&] { return list.content->anchoredPosition().y; };
    Press({0, -300}, 1);
    Slide({0, -300}, {0, 0}, 1);
    Press({100, -300}, 2);
    const float handedOver = offset();
    Slide({0, 0}, {0, 300}, 1);
    EXPECT_EQ(offset(), handedOver);

    // Of the 300 that finger 2 travels, only the 200 after this first move count. Lifting finger 1
    // in between must not end the drag.
    Move({100, -200}, 2);
    Release({0, 300}, 1);
    Move({100, 0}, 2);
    EXPECT_NEAR(offset(), handedOver + 200, 0.1f);
}

TEST_F(Widgets, GlideArrivesUnlessAFingerStopsIt) {
    ScrollRectFixed& list = AddList(4000);
    list.SetPosition({0, 0.25f}, 0.2f);
    Wait(3);
    EXPECT_NEAR(list.normalizedPosition().y, 0.25f, 1e-4);

    // The glide from 0.25 to 1 is still under way after three steps. Without the tap it would go
    // on through the wait and pass 0.5.
    list.SetPosition({0, 1}, 0);
    Step(3);
    Tap({0, 0});
    Wait(3);
    EXPECT_LT(list.normalizedPosition().y, 0.5f);
}

TEST_F(Widgets, TutorialLiftsOneButtonThroughItsShadeAndLetsGoAgain) {
    ScrollRectFixed& list = AddList(4000);
    Object& wanted = Add<Button>("Wanted", {0, 1600}, {200, 200}, &list.content->object()).object();
    Object& shade = Add<Image>("Shade", {0, 0}, {2000, 2000}).object();
    Add<Button>("Other", {0, 800}, {200, 200});

    // The second round shows that letting go restores everything: a leftover layer or a button
    // still switched off would change what can be tapped.
    for (int round = 0; round < 2; ++round) {
        UIActivateTutorial::ActiveOnly(&wanted);
        UIActivateTutorial::SetLayer(wanted, 5);
        ASSERT_EQ(TapTargets().size(), 1);
        EXPECT_EQ(TapTargets()[0].object.get(), &wanted);
        EXPECT_FALSE(list.enabled());

        UIActivateTutorial::RemoveLayer(wanted);
        UIActivateTutorial::ActiveAll();
        EXPECT_FALSE(FindTapPoint(wanted));
        EXPECT_TRUE(list.enabled());
    }
    shade.SetActive(false);
    EXPECT_EQ(TapTargets().size(), 2);
}

TEST_F(Widgets, ANoticeThatCoversATutorialCanStillBeClosed) {
    Object& ok = Add<Button>("Ok", {0, 0}, {200, 200}).object();
    ok.Add<Canvas>().order = UIActivateTutorial::kFirstFreeOrder;
    // Null allows no button at all, yet one on a canvas from kFirstFreeOrder up stays open to
    // taps.
    UIActivateTutorial::ActiveOnly(nullptr);
    EXPECT_TRUE(FindTapPoint(ok));
}

}  // namespace
}  // namespace hk
