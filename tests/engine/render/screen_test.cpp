/*
 * Feeds window sizes to Screen::Letterbox, compares the box it returns, then builds the
 * window-to-screen mapping from that same box and checks its corners in both directions.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"

namespace hk {
namespace {

TEST(Screen, FillsWindowsFrom3To4To9To21AndBoxesTheRestInTheMiddle) {
    struct Case {
        const char* what;
        Vec2 window;
        Rect box;
    };
    // A window 720 high gets a box 720 * 3 / 4 = 540 wide, which leaves (1280 - 540) / 2 = 370 on
    // each side. A window 540 wide gets 540 * 21 / 9 = 1260 of height, so 70 stays free above and
    // below.
    const Case cases[]{
        {"3:4", {1080, 1440}, {{0, 0}, {1080, 1440}}},
        {"9:21", {1080, 2520}, {{0, 0}, {1080, 2520}}},
        {"in between", {540, 960}, {{0, 0}, {540, 960}}},
        {"a desktop", {1280, 720}, {{370, 0}, {910, 720}}},
        {"an odd bar's pixel goes right", {1281, 720}, {{370, 0}, {910, 720}}},
        {"taller than 9:21", {540, 1400}, {{0, 70}, {540, 1330}}},
    };
    for (const Case& c : cases) {
        const Rect box = Screen::Letterbox(c.window);
        EXPECT_EQ(box, c.box) << c.what << ": " << box.min.x << "," << box.min.y << " to " << box.max.x << ","
                              << box.max.y;
        // The window counts down from its top left, the screen up from the box's bottom left.
        const Affine fromWindow = Screen::FromWindow(box);
        EXPECT_EQ(fromWindow * Vec2(box.min.x, box.max.y), Vec2(0, 0)) << c.what;
        EXPECT_EQ(fromWindow * Vec2(box.max.x, box.min.y), box.size()) << c.what;
        EXPECT_EQ(fromWindow.Inverse() * box.size(), Vec2(box.max.x, box.min.y)) << c.what;
    }
}

}  // namespace
}  // namespace hk
