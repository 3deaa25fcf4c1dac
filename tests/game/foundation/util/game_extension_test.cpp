/*
 * Checks free helper functions that keep no state: writing numbers, time spans and rich text tags,
 * walking along a line of points, and turning by angles in degrees.
 */
#include "game/foundation/util/game_extension.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

using namespace GameExtension;

TEST(GameExtensionTest, ShortensNumbers) {
    // The suffix is chosen before rounding, hence "1000.0k" for 999'999, and halves round up, as
    // 1250 shows. Below 1000, negatives included, the fraction is cut off and no suffix is added.
    const std::pair<double, const char*> cases[] = {
        {999.9, "999"},          {1000, "1.0k"},    {1250, "1.3k"},   {999'999, "1000.0k"}, {1e6, "1.0m"},
        {2'147'483'647, "2.1b"}, {5e15, "5000.0t"}, {-2500, "-2500"}, {-0.5, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ConvertToShortNumber(value), text);
}

TEST(GameExtensionTest, WritesSpansAndTags) {
    EXPECT_EQ(Display(TimeSpan::FromSeconds(93'784)), "1d. 02:03:04");
    EXPECT_EQ(Display(TimeSpan::FromSeconds(59.9)), "00:00:59");
    EXPECT_EQ(ToColor(1.5f, Color{0, 1, 1, 1}), "<color=#00FFFFFF>1.5</color>");
    EXPECT_EQ(ToSize("a", 30), "<size=30>a</size>");
}

TEST(GameExtensionTest, WalksALineWithARepeatedPoint) {
    // The repeated point makes a part of length 0, which must not be divided by. Distance 12 uses
    // up 10 on the first part and goes 2 into the last.
    const std::vector<Vec2> line{{0, 0}, {10, 0}, {10, 0}, {10, 5}};
    EXPECT_EQ(GetLengthPath(line), 15);
    const std::pair<float, Vec2> cases[] = {
        {-1, {0, 0}}, {4, {4, 0}}, {10, {10, 0}}, {12, {10, 2}}, {99, {10, 5}}};
    for (const auto& [distance, point] : cases)
        EXPECT_EQ(GetPositionAtDistance(line, distance), point) << distance;
}

TEST(GameExtensionTest, TurnsTheShortWayRound) {
    EXPECT_FLOAT_EQ(Quaternion2D::FromToRotation({1, 0}, {0, 3}), 90);
    EXPECT_FLOAT_EQ(Quaternion2D::FromToRotation({1, 0}, {0, -1}), -90);
    EXPECT_EQ(Quaternion2D::FromToRotation({-1, -1}, {0, 0}), 0);
    // From 170 to -170 is 20 degrees across the half turn, so a step of 5 gives 175 and one of 45
    // stops at the target.
    EXPECT_EQ(Quaternion2D::RotateTowards(170, -170, 5), 175);
    EXPECT_EQ(Quaternion2D::RotateTowards(170, -170, 45), -170);
}

}  // namespace
}  // namespace hk
