/*
 * Steps a World frame by frame and checks when components hear about their lives, when objects
 * really go, how transforms combine, and how routines, delayed calls and signals behave when they
 * are stopped from inside. Probes write into the fixture's diary, and Diary() hands over the
 * entries and empties it, so an expectation sees just what happened since the one before. Much of
 * the checking is therefore about order: a call that comes a frame too early or too late shows up
 * as a wrong list.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace hk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes every step of its life into a shared diary.
class Probe final : public Component {
public:
    Probe(std::vector<std::string>& diary, std::string name) : diary_(diary), name_(std::move(name)) {}
    // Assigned after Add has returned, so it is heard only where waking comes later, as for
    // objects put together inside a build callback.
    Action onAwake;

private:
    void Note(const char* step) { diary_.push_back(name_ + " " + step); }
    void Awake() override {
        Note("awake");
        Call(onAwake);
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // A reference, so the diary has to outlive the probe.
    std::vector<std::string>& diary_;
    std::string name_;
};

struct SceneTest : testing::Test {
    std::vector<std::string> Diary() { return std::exchange(diary, {}); }
    void Run(int frames) {
        while (frames-- > 0) world.Step();
    }
    Component& Runner() { return world.scene().AddChild("Runner").Add<Component>(); }

    // Declared before world and so destroyed after it: a probe that dies with the world can still
    // write here.
    std::vector<std::string> diary;
    World world;
};

TEST_F(SceneTest, AllWakesOfASceneComeBeforeItsFirstFrames) {
    world.AddScene("one", [&](Object& scene) {
        // C is added while A is waking, in a scene that is already live, so it wakes and is
        // enabled on the spot, inside A's own wake. A and B are enabled only once both have woken.
        // Starts follow the order of enabling: c, a, b.
        scene.AddChild("A").Add<Probe>(diary, "a").onAwake = [&] {
            scene.AddChild("C").Add<Probe>(diary, "c");
        };
        scene.AddChild("B").Add<Probe>(diary, "b");
    });
    world.AddScene("two", [&](Object& scene) { scene.AddChild("D").Add<Probe>(diary, "d"); });
    world.sceneUnloaded.Add(world, [&] { diary.emplace_back("unloaded"); });
    world.sceneLoaded.Add(world, [&] { diary.emplace_back("loaded"); });

    world.LoadScene("one");
    Run(2);
    EXPECT_THAT(Diary(), ElementsAre("a awake", "c awake", "c enable", "b awake", "a enable", "b enable",
                                     "loaded", "c start", "a start", "b start"));

    const Ref<Object> old = world.Find("B");
    world.LoadScene("two");
    // LoadScene only asks for the change. The old objects live until the next step, which disables
    // all of them before it destroys the first. Both passes go a, b, c, because C was added to the
    // scene after B.
    EXPECT_TRUE(old);
    Run(1);
    EXPECT_FALSE(old);
    EXPECT_THAT(Diary(), ElementsAre("a disable", "b disable", "c disable", "a destroy", "b destroy",
                                     "c destroy", "unloaded", "d awake", "d enable", "loaded", "d start"));
}

TEST_F(SceneTest, AnObjectThatSwitchesItselfOffWhileWakingStillWakesWholeAndStartsOnce) {
    Object& object = world.scene().AddChild("Shy", [&](Object& root) {
        root.Add<Probe>(diary, "a").onAwake = [&root] { root.SetActive(false); };
        root.Add<Probe>(diary, "b");
    });
    Run(1);
    EXPECT_THAT(Diary(), ElementsAre("a awake", "b awake"));

    // The start belongs to the first life alone; the second brings just another enable and
    // disable.
    for (int life = 0; life < 2; ++life) {
        object.SetActive(true);
        Run(1);
        object.SetActive(false);
    }
    EXPECT_THAT(Diary(), ElementsAre("a enable", "b enable", "a start", "b start", "a disable", "b disable",
                                     "a enable", "b enable", "a disable", "b disable"));
}

TEST_F(SceneTest, ATemplateCanBeReadWithoutWaking) {
    const Template recipe("Thing", [&](Object& root) { root.Add<Probe>(diary, "a"); });
    // The builder has run and the probe can be read from the prototype, yet even a whole frame
    // writes nothing into the diary.
    EXPECT_NE(recipe.prototype().Get<Probe>(), nullptr);
    Run(1);
    EXPECT_THAT(Diary(), IsEmpty());
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    Object& parent = world.scene().AddChild("Parent");
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(diary, "a");
    parent.Destroy();
    // The child already goes with its parent, so this second request must be harmless.
    probe->object().Destroy();
    EXPECT_TRUE(probe);
    Run(1);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->enabled(), std::logic_error);
}

TEST_F(SceneTest, PlacementFollowsTheParentAndCanSurviveAChangeOfParent) {
    Object& parent = world.scene().AddChild("Parent");
    Object& child = parent.AddChild("Child");
    child.transform().SetLocalPosition({1, 0});
    EXPECT_EQ(child.position(), Vec2(1, 0));
    parent.transform().SetLocalScale(2);
    parent.transform().SetRotation(90);
    parent.transform().SetPosition({5, 5});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (5, 5)
    // to (5, 7). In the same way the grandchild's (0, 1) becomes (-2, 0) from the child, which is
    // (-2, 2) from the parent.
    EXPECT_LT(Distance(child.position(), {5, 7}), 1e-5f);
    // Read only at the far end, a part still follows every move.
    Object& grandchild = child.AddChild("Grandchild");
    grandchild.transform().SetLocalPosition({0, 1});
    for (const Vec2 to : {Vec2{5, 5}, Vec2{1, 1}, Vec2{-3, 2}}) {
        parent.transform().SetPosition(to);
        EXPECT_LT(Distance(grandchild.position(), to + Vec2{-2, 2}), 1e-5f);
    }
    parent.transform().SetPosition({5, 5});
    // Without a parent, local and world values are the same, so the parent's scale of 2 has to
    // move into the child's own.
    child.SetParentInPlace(nullptr);
    EXPECT_LT(Distance(child.transform().localPosition(), {5, 7}), 1e-5f);
    EXPECT_FLOAT_EQ(child.transform().localScale().x, 2);
}

// Counts before it waits, so a routine has counted 1 by the time StartRoutine returns.
Routine Count(int* steps, Pause (*wait)()) {
    for (;; co_await wait()) ++*steps;
}

TEST_F(SceneTest, WaitsLastAsLongAsTheySayAndOnlyGameTimeStops) {
    struct Case {
        Pause (*wait)();
        int stepsRunning;
        int stepsPaused;
    };
    // Sixty frames last one real second, or two game seconds at scale 2, so waits of 0.1 pass 20
    // times in game time and 10 in real time. At scale 0 a game wait of 0.1 never ends, while one
    // of 0 still ends each frame.
    for (const auto& [wait, running, paused] :
         {Case{NextFrame, 60, 60}, Case{EndOfFrame, 60, 60}, Case{[] { return Seconds(0); }, 60, 60},
          Case{[] { return Seconds(0.1f); }, 20, 0}, Case{[] { return RealSeconds(0.1f); }, 10, 10}}) {
        int steps = 0;
        const RoutineHandle handle = Runner().StartRoutine(Count(&steps, wait));
        EXPECT_EQ(std::exchange(steps, 0), 1);
        Time::SetScale(2);
        Run(60);
        EXPECT_EQ(std::exchange(steps, 0), running);
        Time::SetScale(0);
        Run(60);
        EXPECT_EQ(steps, paused);
        handle.Stop();
    }
}

Routine Inner(Action act, std::vector<std::string>* diary) {
    co_await Until([] { return true; });
    diary->emplace_back("began");
    co_await NextFrame();
    act();
    diary->emplace_back("went on");
}

// The unnamed pointer is kept in the routine's frame, so its use count falls back to 1 when that
// frame is freed.
Routine Outer(Action act, std::vector<std::string>* diary, std::shared_ptr<int> /*held*/) {
    co_await Inner(act, diary);
    diary->emplace_back("returned");
    co_await NextFrame();
    diary->emplace_back("resumed");
}

TEST_F(SceneTest, ARoutineStoppedFromInsideGoesOnToItsNextWaitAndIsThenFreed) {
    Component& runner = Runner();
    const Action stopAll = [&] { runner.StopAllRoutines(); };
    // Switching the object off ends its routines, and switching it on again at once must not bring
    // them back.
    const Action blink = [&] {
        runner.object().SetActive(false);
        runner.object().SetActive(true);
    };
    for (const Action& stop : {stopAll, blink}) {
        const auto held = std::make_shared<int>();
        runner.StartRoutine(Outer(stop, &diary, held));
        // Until does not wait when its condition already holds, so this is written before any
        // frame has run.
        EXPECT_THAT(Diary(), ElementsAre("began"));
        Run(3);
        // The stop comes from within Inner, which still finishes and returns to Outer. Outer's
        // next wait is where it ends, so "resumed" is missing.
        EXPECT_THAT(Diary(), ElementsAre("went on", "returned"));
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Component& runner = Runner();
    int steps = 0;
    int repeats = 0;
    runner.Invoke("Kept", 0.5f, [&] { diary.emplace_back("kept"); });
    runner.Invoke("Dropped", 0.5f, [&] { diary.emplace_back("dropped"); });
    runner.InvokeRepeating("Repeat", 0.1f, 0.1f, [&] {
        // The third call cancels the repetition from inside itself; the rest of the second has
        // room for more calls.
        if (++repeats == 3) runner.CancelInvoke("Repeat");
    });
    runner.StartRoutine(Count(&steps, NextFrame));
    runner.object().SetActive(false);
    // The object is inactive, so this routine does not even take its first step. The one step
    // counted below is from the routine started before.
    runner.StartRoutine(Count(&steps, NextFrame));
    runner.CancelInvoke("Dropped");
    Run(60);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(repeats, 3);
    EXPECT_THAT(Diary(), ElementsAre("kept"));
}

TEST(Signal, CallsASnapshotAndSkipsListenersWhoseOwnerHasGone) {
    auto signal = std::make_unique<Signal<int>>();
    const Referable first;
    auto second = std::make_unique<Referable>();
    std::vector<int> heard;
    signal->Add(first, [&](int value) {
        heard.push_back(value);
        // The first listener removes the second one's owner, adds a listener and destroys the
        // signal, all during the call. The snapshot still reaches the third listener, giving 7 + 1
        // = 8, but neither the orphaned one nor the newcomer.
        second.reset();
        signal->Add(first, [&](int) { heard.push_back(-1); });
        signal.reset();
    });
    signal->Add(*second, [&](int) { heard.push_back(-2); });
    signal->Add(first, [&](int value) { heard.push_back(value + 1); });
    (*signal)(7);
    EXPECT_THAT(heard, ElementsAre(7, 8));
}

}  // namespace
}  // namespace hk
