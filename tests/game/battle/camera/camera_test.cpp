/*
 * Drives the camera rig with simulated fingers, wheel turns and scripted moves, then reads back
 * where the rig stands and what the camera shows. The fixture builds the rig in a fresh scene and
 * lets its opening move finish, so that tests start from a rig at rest. Positions for the finger
 * are in pixels from the middle of the screen, while positions of the rig and the view are in map
 * units. Most expectations come down to the view's edges staying within the bounds of 20 units
 * each way.
 */
#include "game/battle/camera/camera_control.h"
#include "game/battle/camera/camera_moves.h"
#include "game/foundation/widgets/cameras.h"
#include "support/game_test.h"
#include "support/test_screen.h"

namespace hk {
namespace {

using Finger = TestScreen;

/// The rig alone, over a map that is 40 units across, after its opening move.
class CameraTest : public GameTest {
protected:
    CameraTest() {
        Screen::SetSize(Screen::kDesignSize);
        ChangeScene([](Object& root) {
            Object& object = root.AddChild("Rig");
            object.AddChild("Camera").Add<Camera>().object().Add<CameraManager>("main");
            BuildCameraRig(object);
            object.Require<Camera_Movement>().bounds = {Vec2{-20}, Vec2{20}};
        });
        Wait(1.4f);
        // The opening move ends between 1.4 and 1.6 seconds, and until then the rig can't be
        // scrolled.
        EXPECT_FALSE(Camera_ViewStart::Instance->complete() || Camera_Movement::Active());
        Wait(0.2f);
        EXPECT_TRUE(Camera_ViewStart::Instance->complete());
        // Taken only now, since the opening move has to be over before the size can serve as the
        // unzoomed reference.
        fullSize = camera().size;
    }

    static Camera_Movement& rig() { return *Camera_Movement::Instance; }
    static Camera& camera() { return CameraManager::GetCamera("main"); }
    static float x() { return rig().position().x; }
    /// Leaves the finger down, on its way left.
    static void Sweep() {
        Finger::Press({200, 0});
        Finger::Slide({200, 0}, {0, 0});
    }

    float fullSize = 0;
};

TEST_F(CameraTest, ADragCoastsForTenOfItsStepsUnlessATapStopsIt) {
    Finger::Press({0, 0});
    Finger::Move({10, 0});
    Finger::Release({10, 0});
    EXPECT_EQ(x(), 0);

    // The sweep covers 200 pixels in ten moves of 20, and the camera's size spans the 960 pixels
    // of half the screen's height, which turns pixels into units.
    const float step = 20 * fullSize / 960;
    Sweep();
    EXPECT_NEAR(x(), 9 * step, 1e-3f) << "the first step only takes hold";
    Finger::Release({0, 0});
    Wait(1);
    // After the release the rig coasts for almost ten steps more, so it ends about 18.98 steps
    // from its start.
    EXPECT_NEAR(x(), (9 + 9.98f) * step, 0.01f);

    Sweep();
    Finger::Release({0, 0});
    // This press is what ends the coasting. The release 100 pixels away follows with no frame
    // between, so it must add no speed of its own.
    Finger::Press({0, 0});
    const float stoppedAt = x();
    Finger::Release({100, 0});
    Wait(1);
    EXPECT_EQ(x(), stoppedAt) << "nor does a flick within one frame repeat the last drag";
}

TEST_F(CameraTest, ADragAgainstTheBorderComesBackAtOnce) {
    // 99 lies far outside the map, so GetPosInMap answers with the furthest place to the right
    // that the rig may take.
    const float border = rig().GetPosInMap({99, 0}).x;
    rig().transform().SetPosition({border, 0});
    Sweep();
    EXPECT_EQ(x(), border);
    // Had the sweep's surplus been stored up, the finger would first have to undo it before the
    // rig moved.
    Finger::Move({20, 0});
    EXPECT_LT(x(), border - 0.2f);
}

TEST_F(CameraTest, AWiderWindowStillShowsOnlyTheMap) {
    rig().transform().SetPosition(rig().GetPosInMap({99, 0}));
    // A wider view at the old position would reach past the map, so one step has to push the rig
    // back inwards.
    Screen::SetSize({1440, 1920});
    Step();
    EXPECT_NEAR(camera().view().max.x, 20, 1e-3f);
}

TEST_F(CameraTest, ADragThatAScriptInterruptsIsForgotten) {
    Sweep();
    Camera_Movement::SetActive(false);
    // The rig is switched off when the finger lifts, so the drag must already be dropped or it
    // would coast once switched on again.
    Finger::Release({0, 0});
    const float before = x();
    Camera_Movement::SetActive(true);
    Wait(1);
    EXPECT_EQ(x(), before);
}

TEST_F(CameraTest, TheWheelZoomsWithinItsLimitsAndKeepsTheViewOnTheMap) {
    const auto turn = [this](float notches) {
        for (int i = 0; i < 6; ++i) {
            Finger::Send(WheelInput{Finger::ToScreen({300, 0}), notches});
            // The zoom eases towards its target, so each turn gets a second to settle.
            Wait(1);
        }
    };
    turn(4);
    EXPECT_NEAR(camera().size, Camera_Zoom::Instance->zoomSize.min, 0.15f);
    EXPECT_GT(x(), 0.5f) << "it zooms towards the pointer";

    rig().transform().SetPosition(rig().GetPosInMap({99, 0}));
    // Zooming out at the border widens the view, which forces the rig inwards.
    turn(-4);
    EXPECT_NEAR(camera().size, fullSize, 0.15f);
    EXPECT_LE(camera().view().max.x, 20.001f);
}

TEST_F(CameraTest, AFlightRunsThroughAPauseHoldsTheFingerOffAndEndsAtItsZoom) {
    EXPECT_FALSE(Camera_View::ViewIn({0, 0}, 1, 0.5f).running());
    EXPECT_EQ(camera().size, fullSize) << "it was there already";

    Time::SetScale(0);
    Camera_View::ViewIn({-5, 0}, 1, 0.8f);
    // Replaces the flight begun on the line before: the size ends at 0.5 of the full one, not at
    // 0.8. The target at 99 is cut back to the map.
    const RoutineHandle flight = Camera_View::ViewIn({99, 3}, 1, 0.5f);
    EXPECT_FALSE(rig().canScrollMap());
    Wait(1);
    EXPECT_FALSE(flight.running());
    EXPECT_TRUE(rig().canScrollMap());
    EXPECT_FLOAT_EQ(camera().size, fullSize / 2);
    EXPECT_NEAR(camera().view().max.x, 20, 1e-3f);

    Camera_View::ViewOut({0, 0}, 1);
    Wait(1);
    EXPECT_EQ(camera().size, fullSize);
}

TEST_F(CameraTest, AGlideBringsABoxIntoViewAndNoFurther) {
    // The box lies to the lower right, so the view stops as soon as its right edge reaches 11 and
    // its lower edge -14.
    rig().SetPositionAnchorBounds({{9, -14}, {11, -12}});
    Wait(3);
    EXPECT_NEAR(camera().view().max.x, 11, 1e-3f);
    EXPECT_NEAR(camera().view().min.y, -14, 1e-3f);

    rig().SetSmoothPosition({-99, 0});
    Wait(4);
    EXPECT_NEAR(camera().view().min.x, -20, 1e-3f);
}

}  // namespace
}  // namespace hk
