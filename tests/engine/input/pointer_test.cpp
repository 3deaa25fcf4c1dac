/*
 * Sends touches, drags and wheel turns through a test screen and compares what handlers hear, what
 * polling reports and what a raycast finds. A listening component adds one word per callback to a
 * string, so one comparison checks both the calls and their order. Raycasts cover interface
 * elements and world colliders together, and the tap targets are checked against a real tap.
 */
#include <gtest/gtest.h>

#include "engine/input/world_raycaster.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/test_screen.h"

namespace hk {
namespace {

/// Writes down what it hears; an exit during a press is a "pull".
struct Listener final : Component,
                        IPointerDownHandler,
                        IPointerUpHandler,
                        IPointerClickHandler,
                        IPointerExitHandler,
                        IDragHandler,
                        IRaycastFilter {
    std::string heard;
    // While false, raycasts pass through this object to whatever lies below it.
    bool solid = true;

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent& event) override { heard += event.pointerDrag ? "pull " : "exit "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    bool IsRaycastLocationValid(Vec2) const override { return solid; }
};

class Pointer : public ScreenTest {
protected:
    // Lists the hits in raycast order with a space after each name, so an expected list ends in a
    // space too.
    static std::string HitsAt(Vec2 point) {
        std::string names;
        for (const RaycastHit& hit : Raycast(ToScreen(point))) names += hit.object->name() + " ";
        return names;
    }

    Object& AddCollider(std::string name, Vec2 position) {
        Object& object = world.scene().AddChild(std::move(name));
        object.transform().SetPosition(position);
        object.Add<CircleCollider>(1.0f);
        return object;
    }
};

TEST_F(Pointer, TapWithinOneFrameIsStillPolledAndClicksOnRelease) {
    auto& source = Add<Listener>("Source", {0, 0}, {200, 200});
    // The icon lies on top at the pressed point but handles nothing, so the press goes to its
    // parent, Source.
    Add<Image>("Icon", {0, 0}, {50, 50}, &source.object());
    // Both actions are queued before the first step, yet they are spread over two frames: one
    // shows the press, the next the release. Handled in a single frame, the tap could be missed by
    // code that polls PointerHeld.
    Input::Push(TouchInput{TouchInput::Action::Down, ToScreen({0, 0})});
    Input::Push(TouchInput{TouchInput::Action::Up, ToScreen({0, 0})});

    Step();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
    EXPECT_EQ(source.heard, "down ");
    Step();
    EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
    EXPECT_EQ(source.heard, "down up click exit ");
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Pointer, ExitFiresInMidDragAndADeactivatedSourceStillEndsItsDrag) {
    auto& source = Add<Listener>("Source", {0, 0}, {200, 200});
    Press({0, 0});
    Move({50, 0});
    // Source reaches only to x 100, so this move leaves it with the drag still running, and the
    // exit is written as "pull". The release then ends the drag without a click.
    Move({300, 0});
    source.object().SetActive(false);
    Release({300, 0});
    EXPECT_EQ(source.heard, "down begin drag pull drag up end ");
}

TEST_F(Pointer, FingersAreIndependentAndSurviveTheirTargets) {
    auto& left = Add<Listener>("Left", {-300, 0}, {200, 200});
    auto& right = Add<Listener>("Right", {300, 0}, {200, 200});
    Press({-300, 0}, 1);
    Press({300, 0}, 2);
    // The first finger already holds the pointer down, so a second one is no new press.
    EXPECT_FALSE(Input::PointerDown());
    // Finger 1 loses its target here; its later slide and release must still work and must not
    // disturb finger 2.
    left.object().Destroy();
    Slide({-300, 0}, {0, 0}, 1);
    Release({0, 0}, 1);
    // The polled position stays where finger 1 let go and does not jump to finger 2, which is
    // still down and so holds back PointerUp.
    EXPECT_EQ(Input::PointerPosition(), ToScreen({0, 0}));
    EXPECT_FALSE(Input::PointerUp());
    Release({300, 0}, 2);
    EXPECT_EQ(right.heard, "down up click exit ");
}

TEST_F(Pointer, OneRaycastGoesThroughInterfaceAndWorldTopFirst) {
    Object& camera = world.scene().AddChild("Main");
    camera.Add<Camera>().layers = ~MaskOf(kUiLayer);
    camera.Add<WorldRaycaster>();
    AddCollider("Far", {0.5f, 0}).Add<Listener>();
    AddCollider("Near", {0.1f, 0}).Add<Listener>();
    // Its centre is exactly at the tested point, but without a handler it never appears among the
    // hits.
    AddCollider("Deaf", {0, 0});

    // The clip reaches 20 from the centre and Row reaches 200, so at (150, 150) Row is cut away
    // and only Shade is hit.
    auto& clip = Add<RectClip>("Clip", {0, 0}, {40, 40});
    auto& row = Add<Listener>("Row", {0, 0}, {400, 400}, &clip.object());
    Add<Image>("Shade", {0, 0}, {1000, 1000});
    // Interface hits come before world hits, and of the two colliders the one centred closer to
    // the point comes first, 0.1 before 0.5.
    EXPECT_EQ(HitsAt({0, 0}), "Shade Row Near Far ");
    EXPECT_EQ(HitsAt({150, 150}), "Shade ");

    // A canvas of its own lifts Row above Shade and also frees it from the clip around it.
    row.object().Add<Canvas>().order = 5;
    EXPECT_EQ(HitsAt({150, 150}), "Row Shade ");
    row.solid = false;
    EXPECT_EQ(HitsAt({150, 150}), "Shade ");
    root().Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitsAt({0, 0}), "Near Far ");
    EXPECT_TRUE(FindTapPoint(*world.Find("Far")));
}

TEST_F(Pointer, TapPointsExistOnlyWhereATapWouldArrive) {
    int clicks = 0;
    // Cover hides 125 to each side of the centre while this button reaches 200, which leaves a
    // strip 75 wide at either end. Its centre is therefore no tap point, and the other buttons
    // each fail for a reason of their own.
    auto& peeking = Add<Button>("Peeking", {0, 0}, {400, 200});
    peeking.OnClick(peeking, [&] { ++clicks; });
    Add<Button>("Covered", {0, 0}, {100, 100});
    Add<Image>("Cover", {0, 0}, {250, 250});
    Add<Button>("OffScreen", {900, 0}, {100, 100});
    Add<Button>("Hidden", {0, 300}, {100, 100}).object().SetActive(false);
    Add<Button>("Off", {0, 500}, {100, 100}).interactable = false;
    Add<Button>("Shrunk", {0, 700}, {100, 100}).transform().SetLocalScale(0);
    auto& group = Add<CanvasGroup>("Group", {0, -500}, {100, 100});
    group.interactable = false;
    Add<Button>("InGroup", {0, 0}, {100, 100}, &group.object());

    const auto targets = TapTargets();
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets[0].object->name(), "Peeking");
    // Target points are in screen coordinates; subtracting the screen point of the origin gives
    // the coordinates that Tap takes.
    Tap(targets[0].point - ToScreen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, WheelIsAPinchThatPressesNothingAndYieldsToAPress) {
    auto& source = Add<Listener>("Source", {0, 0}, {200, 200});
    const auto spread = [] { return Distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    Send(WheelInput{ToScreen({0, 0}), 1});
    // This has to stop the test on failure, because spread reads touches 0 and 1.
    ASSERT_EQ(Input::TouchCount(), 2);
    const float before = spread();
    Step();
    EXPECT_GT(spread(), before * 1.1f);
    EXPECT_EQ(source.heard, "");

    Press({0, 0});
    Step();
    // The real finger replaces both touches of the pinch instead of joining them as a third.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(source.heard, "down ");
}

}  // namespace
}  // namespace hk
