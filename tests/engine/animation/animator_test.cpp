/*
 * Steps a world at 1/60 s a frame, before scaling, and checks animator states through plain
 * variables and counters.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace hk {
namespace {

class AnimatorTest : public testing::Test {
protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    World world;
    Object& object = world.scene().AddChild("Bar");
    Animator& anim = object.Add<Animator>();
    float value = 0;
    int calls = 0;
};

// The value climbs by 60 in one second, so 30 frames take it from 10 to 40, and playing the
// running state again leaves it there.
TEST_F(AnimatorTest, PlayGoesOnWhereRestartBeginsAgain) {
    anim.AddState("idle");
    anim.AddState("in", 1).Value(value, {{0, 10, Ease::linear}, {1, 70}}).Event(1, [this] { ++calls; });
    anim.Play("in");
    EXPECT_EQ(value, 10);
    Step(30);
    anim.Play("in");
    EXPECT_NEAR(value, 40, 0.01f);

    anim.speed = 0;
    anim.Restart("in");
    Step(90);
    EXPECT_EQ(value, 10);
    anim.speed = 1;
    Step(200);
    EXPECT_EQ(value, 70);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, ALongStepFiresEveryRoundOfALoop) {
    anim.AddState("appear", 0.5f).Then("beat");
    anim.AddState("beat", 0.2f).Event(0.1f, [this] { ++calls; }).Loop();
    Time::SetScale(90);  // 1.5 s a frame
    // "appear" uses 0.5 s of the 1.5 and leaves 1.0 s for "beat", whose event falls due at 0.1,
    // 0.3, 0.5, 0.7 and 0.9.
    Step(1);
    EXPECT_EQ(calls, 5);
}

TEST_F(AnimatorTest, ParametersChooseStatesAndOutliveAnEventThatSwitchesOff) {
    anim.AddState("hidden").When("show", true, "shown");
    // Both events fall due at the same moment; once the first switches the object off, the second
    // must not run.
    anim.AddState("shown", 0.1f).Event(0.05f, [this] { object.SetActive(false); }).Event(0.05f, [this] {
        ++calls;
    });
    Step(5);
    EXPECT_TRUE(anim.IsState("hidden"));
    anim.SetBool("show", true);
    Step(10);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(calls, 0);

    object.SetActive(true);
    // Waking starts over in the first state, but "show" is still true, so the next step leads to
    // "shown" again.
    EXPECT_TRUE(anim.IsState("hidden"));
    Step(1);
    EXPECT_TRUE(anim.IsState("shown"));
}

}  // namespace
}  // namespace hk
