/*
 * Plays touches, wheel turns and typing into real controls on a test screen and checks how they
 * react over the following frames. Places are given in canvas units from the middle of the screen,
 * y upwards. The list tests share AddList, whose content starts at its top, where the normalized
 * position is 1; the bottom is 0.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "support/test_screen.h"

namespace hk {
namespace {

class Controls : public ScreenTest {
protected:
    /// 400 high, with 2400 of content.
    ScrollView& AddList() {
        auto& list = Add<ScrollView>("List", {0, 0}, {400, 400});
        list.AddContent().SetSize({400, 2400});
        return list;
    }
};

TEST_F(Controls, ListScrollsFromAButtonWithoutClickingItThenCoasts) {
    ScrollView& list = AddList();
    int clicks = 0;
    // At the top of the list the content's middle lies 1000 below the view's, so a row at 1000 is
    // in the middle of the view.
    auto& button = Add<Button>("Row", {0, 1000}, {400, 400}, &list.content->object());
    button.OnClick(button, [&] { ++clicks; });

    Press({0, -100});
    Release({5, -95});
    EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";

    Press({0, -100});
    Slide({0, -100}, {0, 150});
    EXPECT_FALSE(button.pressed());
    Release({0, 150});
    const float released = list.content->anchoredPosition().y;
    Step(240);
    EXPECT_EQ(clicks, 1);
    // The list must coast on by more than 300 after the finger has left, and then come to a full
    // stop.
    EXPECT_GT(list.content->anchoredPosition().y, released + 300);
    EXPECT_EQ(list.velocity().y, 0);
}

TEST_F(Controls, ListResistsAndSpringsBackAtItsEndEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    ScrollView& list = AddList();
    Press({0, 150});
    Slide({0, 150}, {0, -150});
    // The finger goes 300 past the end, but the content follows only part of the way.
    EXPECT_THAT(list.content->anchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release({0, -150});
    Step(60);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 1);
}

TEST_F(Controls, WheelScrollsAListInsteadOfPinching) {
    ScrollView& list = AddList();
    Send(WheelInput{ToScreen({0, 0}), -100});
    EXPECT_EQ(Input::TouchCount(), 0);
    Step(60);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 0);

    const Object& row = AddRect(list.content->object(), "Row").SetAnchoredPosition({0, 500}).object();
    // The row's middle is 700 below the content's top. Scrolling 500 of the possible 2000, to
    // 0.75, brings it to the middle of the view.
    list.SetNormalizedPosition(list.PositionShowing(row));
    EXPECT_NEAR(row.position().y, 0, 1e-3);
}

TEST_F(Controls, SliderFollowsTheFingerOnlyIfItHasAHandle) {
    auto& slider = Add<Slider>("Volume", {0, 0}, {400, 100});
    slider.maxValue = 2;
    Tap({100, 0});
    EXPECT_EQ(slider.value(), 0);

    slider.handleRect = AddRect(slider.object(), "Handle");
    Press({100, 0});
    // The finger is 300 along a track of 400, so the value is 0.75 * 2 = 1.5. Beyond the end it
    // stays at the maximum.
    EXPECT_NEAR(slider.value(), 1.5f, 1e-3);
    Move({500, 300});
    EXPECT_EQ(slider.value(), 2);
    // This 2 is a place, not the value: the right end, 200 canvas units out, at 0.01 world units
    // each.
    EXPECT_NEAR(slider.handleRect->position().x, 2, 1e-3);
}

TEST_F(Controls, TextInputEditsByCharacterAndReportsTheEnd) {
    auto& input = Add<TextInput>("Name", {0, 0}, {400, 100});
    input.label = Add<Label>("Text", {0, 0}, {400, 100}, &input.object());
    input.characterLimit = 5;
    std::vector<std::string> ended;
    input.onEndEdit.Add(input, [&](const std::string& text) { ended.push_back(text); });

    Send(TextEntry{"unheard"});
    Tap({0, 0});
    // The tab is dropped and the limit cuts the rest to "ViệtN". Two steps left put the caret
    // behind "ệ", which is deleted whole and replaced.
    Send(TextEntry{"Việt\tNam"});
    for (const Key key : {Key::Left, Key::Left, Key::Backspace}) Input::Push(KeyInput{key});
    Send(TextEntry{"ế"});
    Tap({0, 600});

    Tap({0, 0});
    Send(KeyInput{Key::Backspace});
    // Escape takes back the deletion but still reports an end, hence the same text twice.
    Send(KeyInput{Key::Escape});
    EXPECT_THAT(ended, testing::ElementsAre("ViếtN", "ViếtN"));
}

}  // namespace
}  // namespace hk
