/*
 * Plays the clips of a small JSON rig and checks both the notices a skeleton sends and the places
 * its bones reach; the last tests check how reading a rig reports mistakes. Both fixtures parse
 * the same rig, add a skeleton for it to a new world and let time pass through Step. The first
 * writes starts, events and completions into one list from the beginning, so a single comparison
 * also checks their order. The second leaves subscribing to its tests.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/data.h"
#include "engine/scene/world.h"

namespace hk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads through a callback that fills the local rig before it is returned. A mistake in the text
// leaves here as an AssetError, which the tests of bad rigs rely on.
Rig ParseRig(std::string_view text) {
    Rig rig;
    ParseData(text, "test.json", [&](const Data& data) { Read(data, rig); });
    return rig;
}

// The hand is listed before its parent, so reading must not depend on the order of bones. A
// hundred rig units make one world unit and y is flipped: the hand's y of 100 puts it 1 below the
// arm.
constexpr std::string_view kArmRig = R"({
  "bones": [{"name": "hand", "parent": "arm", "y": 100}, {"name": "arm"}],
  "clips": {
    "idle": {"duration": 0.25, "bones": {"arm": {"move": [[0, 200, 0]]}}, "events": [[0, "breathe"]]},
    "slide": {"duration": 1, "bones": {"arm": {"move": [[0, 400, 0]]}}},
    "swing": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 90]]}},
              "events": [[0.5, "hit"], [0.6, "echo"]]}
  }})";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        // A start is written as "+name", a completion as "-name" and an event as its bare name.
        skeleton.onStart.Add(
            world, [this](const TrackEntry& entry) { heard.push_back("+" + std::string(entry.name())); });
        skeleton.onEvent.Add(
            world, [this](const TrackEntry&, const AnimationEvent& event) { heard.push_back(event.name); });
        skeleton.onComplete().Add(
            world, [this](const TrackEntry& entry) { heard.push_back("-" + std::string(entry.name())); });
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    // Members are built from top to bottom: the rig and the world must exist before the skeleton,
    // and the list exists by the time the constructor's body subscribes.
    Rig rig = ParseRig(kArmRig);
    World world;
    Skeleton& skeleton = world.scene().AddChild("Unit").Add<Skeleton>(rig);
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, OneLongStepFiresEverythingItPassesInOrder) {
    skeleton.SetAnimation("swing", 0, false);
    skeleton.AddAnimation("idle", 0, true);
    Time::SetScale(96);  // 1.6 s a frame
    Step(1);
    // The swing uses 1 s of the 1.6 and the idle gets the other 0.6. Its rounds of 0.25 s end at
    // 0.25 and 0.5, and its event at time 0 fires again as each new round begins.
    EXPECT_THAT(heard, ElementsAre("+swing", "hit", "echo", "-swing", "+idle", "breathe", "-idle", "breathe",
                                   "-idle", "breathe"));
}

TEST_F(SkeletonTest, AnEntryThatAHandlerReplacesSaysNoMore) {
    // The fixture's handler was added first, so "hit" is written before this one clears the
    // tracks. The echo, the completion and the queued idle all fall within the 2 s frame, yet none
    // may be heard.
    skeleton.onEvent.Add(world, [this](const TrackEntry&, const AnimationEvent&) { skeleton.ClearTracks(); });
    skeleton.SetAnimation("swing", 1, false);
    skeleton.AddAnimation("idle", 1, true);
    Time::SetScale(120);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("+swing", "hit"));
}

TEST_F(SkeletonTest, AFasterEntryHitsEarlierAndLeavesItsTrackEarlier) {
    // At double pace the event at 0.5 is due after 0.25 s, which is frame 15, and the clip is over
    // after 0.5 s, frame 30. The empty animation takes over there and fades for 0.2 s, or 12
    // frames, so the track is clear by frame 43.
    const TrackEntry entry = skeleton.SetAnimation("swing", 1, false, {.timeScale = 2});
    skeleton.AddEmptyAnimation(1, 0.2f, entry.duration());
    Step(14);
    EXPECT_THAT(heard, ElementsAre("+swing"));
    Step(1);
    EXPECT_THAT(heard, ElementsAre("+swing", "hit"));
    Step(14);
    EXPECT_TRUE(skeleton.IsAnimation("swing", 1));
    Step(1);
    EXPECT_FALSE(skeleton.IsAnimation("swing", 1));
    Step(13);
    EXPECT_EQ(skeleton.Current(1), nullptr);
}

TEST_F(SkeletonTest, AFinishedClipHoldsOverLowerTracksAndOnlyRealTimeRunsInAPause) {
    skeleton.SetBaseAnimation("idle");
    skeleton.SetAnimation("swing", 2, false);
    Time::SetScale(0);
    Step(90);
    // With time stopped the idle still places the arm at x 2 and the swing stays at its first key,
    // so the hand hangs straight down.
    EXPECT_NEAR(Distance(skeleton.BonePosition("hand"), {2, -1}), 0, 1e-4);

    skeleton.realTime = true;
    // These 90 frames are 1.5 s of real time, longer than the swing, which then holds its last key
    // of 90 degrees while the idle below still gives the arm its place.
    Step(90);
    EXPECT_TRUE(skeleton.IsAnimation("swing", 2));
    // A quarter turn clockwise takes a hand that hangs down to the left.
    EXPECT_NEAR(Distance(skeleton.BonePosition("hand"), {1, 0}), 0, 1e-4);
}

TEST_F(SkeletonTest, ClipsBlendExceptFromAnEarlierLife) {
    skeleton.SetBaseAnimation("idle");
    Step(1);
    skeleton.SetAnimation("slide", 0, false, {.mixDuration = 1});
    Step(30);
    // Half of the one-second mix has passed, so the arm is midway between the idle's 2 and the
    // slide's 4.
    EXPECT_NEAR(skeleton.BonePosition("arm").x, 3, 1e-3);

    skeleton.object().SetActive(false);
    skeleton.object().SetActive(true);
    // Switching off and on forgets the slide, so the idle shows at once with nothing to blend
    // from.
    skeleton.SetBaseAnimation("idle");
    EXPECT_NEAR(skeleton.BonePosition("arm").x, 2, 1e-3);
}

TEST_F(SkeletonTest, AnEntryReplacedBeforeItPlaysHandsNothingOver) {
    skeleton.SetBaseAnimation("idle");
    Step(1);
    skeleton.SetAnimation("slide", 0, false, {.mixDuration = 1});
    Step(30);
    // The swing never plays: the idle takes over from the half-done slide, not from it.
    skeleton.SetAnimation("swing", 0, false, {.mixDuration = 1});
    skeleton.SetAnimation("idle", 0, true, {.mixDuration = 1});
    Step(21);
    // The slide goes on mixing in while the idle takes over: after 30 + 21 frames it stands at 2 +
    // 2 * 0.85 = 3.7. The idle has then covered 21/60 of the way back, which gives 3.105.
    const float slid = 2 + 2 * (51.0f / 60);
    EXPECT_NEAR(skeleton.BonePosition("arm").x, slid + (2 - slid) * (21.0f / 60), 1e-3);
    EXPECT_TRUE(skeleton.IsAnimation("idle", 0));
    Step(40);
    EXPECT_NEAR(skeleton.BonePosition("arm").x, 2, 1e-3);
    EXPECT_THAT(heard, testing::Not(testing::Contains("+swing")));
}

/// One that nobody listens to for rounds, so that a loop without events lets it rest.
class QuietSkeletonTest : public testing::Test {
protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    // The track must hold an entry, because Current returns null for an empty one.
    float TimeOf(int track) const { return skeleton.Current(track)->time; }

    Rig rig = ParseRig(kArmRig);
    World world;
    Skeleton& skeleton = world.scene().AddChild("Unit").Add<Skeleton>(rig);
    std::vector<std::string> heard;
};

TEST_F(QuietSkeletonTest, ALoopKeepsItsTimeThroughChangesOfPaceAndOnlyWhileEnabled) {
    skeleton.SetBaseAnimation("slide");
    Step(30);
    EXPECT_NEAR(TimeOf(0), 0.5f, 1e-4);
    EXPECT_NEAR(skeleton.BonePosition("arm").x, 4, 1e-3);

    skeleton.SetTimeScale(2);
    Step(30);
    // An entry's time is not wrapped at the end of a round: 0.5 s plus 30 frames at double pace is
    // 1.5, though the clip lasts 1 s.
    EXPECT_NEAR(TimeOf(0), 1.5f, 1e-4);
    skeleton.SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(TimeOf(0), 1.5f, 1e-4);

    skeleton.SetTimeScale(1);
    skeleton.object().SetActive(false);
    Step(30);
    skeleton.object().SetActive(true);
    Step(30);
    // The 30 frames spent inactive add nothing; only the 30 after waking take the time from 1.5 to
    // 2.
    EXPECT_NEAR(TimeOf(0), 2, 1e-4);
}

TEST_F(QuietSkeletonTest, ListeningForRoundsOrPlayingMoreIsHeardOnTime) {
    skeleton.onEvent.Add(
        world, [this](const TrackEntry&, const AnimationEvent& event) { heard.push_back(event.name); });
    skeleton.SetBaseAnimation("slide");
    Step(6);
    skeleton.onComplete().Add(
        world, [this](const TrackEntry& entry) { heard.push_back("-" + std::string(entry.name())); });
    // Subscribing at frame 6 must not shift the end of the round: frame 59 is still silent and
    // frame 60 completes it.
    Step(53);
    EXPECT_THAT(heard, testing::IsEmpty());
    Step(1);
    EXPECT_THAT(heard, ElementsAre("-slide"));

    // A clip that has played through holds; the next one is heard from its start.
    skeleton.SetAnimation("swing", 1, false);
    Step(29);
    EXPECT_THAT(heard, ElementsAre("-slide"));
    Step(1);
    EXPECT_THAT(heard, ElementsAre("-slide", "hit"));
    Step(120);
    // The swing began at frame 60 and it is now frame 210. Both tracks complete at frame 120, the
    // lower one first, and the slide once more at 180.
    EXPECT_THAT(heard, ElementsAre("-slide", "hit", "echo", "-slide", "-swing", "-slide"));
    EXPECT_NEAR(TimeOf(1), 2.5f, 1e-4);
}

TEST(RigTest, MistakesNameTheirKey) {
    // Each rig is paired with a part of the message that leads to the mistake. Among the clips,
    // one event lies at 2 in a clip of length 1, and one bone's keys run backwards from 1 to 0.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"extends": "nowhere"})", "extends"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "own ancestor"},
        {R"({"art": "none", "bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}]})", "none/s"},
        {R"({"clips": {"c": {"duration": 1, "bones": {"ghost": {}}}}})", "clips.c.bones.ghost"},
        {R"({"clips": {"c": {"duration": 1, "events": [[2, "late"]]}}})", "clips.c.events[0]"},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"duration": 1, "bones": {"a": {"rotate": [[1, 0], [0, 0]]}}}}})",
         "rotate[1]"},
    };
    for (const auto& [text, message] : cases) {
        const std::string_view json = text;
        EXPECT_THAT([json] { ParseRig(json); }, ThrowsMessage<AssetError>(HasSubstr(std::string(message))));
    }
}

TEST(RigTest, EveryShippedRigReads) {
    for (const std::string& file : Assets::List("rigs", ".json"))
        EXPECT_NO_THROW(LoadData<Rig>(file)) << file;
}

}  // namespace
}  // namespace hk
