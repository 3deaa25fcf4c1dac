/*
 * Steps a bare world frame by frame and checks where movers end up and how often they report it.
 * Path walkers, homing movers, a chase and a pointer share one arrival counter, so an exact count
 * proves both that a callback came and that it did not come twice. The curve sampler is tested
 * without a world.
 */
#include "game/foundation/motion/movers.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/foundation/motion/bezier.h"

namespace hk {
namespace {

// The repeated point makes a segment of length zero, which a walker has to pass without getting
// stuck. The whole line is 4 + 0 + 4 = 8 units long.
const std::vector<Vec2> kCorner{{0, 0}, {4, 0}, {4, 0}, {4, 4}};

class MoversTest : public testing::Test {
protected:
    void Run(float seconds, Vec2 targetStep = {0, 0}) {
        // Rounding keeps a quotient just below a whole number from losing a frame. The target
        // moves before each step, so movers see its new place in the same frame.
        for (int i = RoundToInt(seconds / Time::kStep); i > 0; --i) {
            target.transform().Translate(targetStep);
            world.Step();
        }
    }

    World world;
    Object& mover = world.scene().AddChild("Mover");
    Object& target = world.scene().AddChild("Target");
    int arrivals = 0;
    Action arrive = [this] { ++arrivals; };
};

TEST_F(MoversTest, APathIsJoinedThenWalkedForwardsAndBack) {
    float speed = 2;
    auto& path = mover.Add<PathMovement>();
    path.Speed = [&] { return speed; };
    path.onEnd.Add(path, arrive);
    mover.transform().SetPosition({3, -2});
    // Distance 3 lies at (3, 0), 2 units from the mover, so joining takes one second at speed 2.
    // After half a second the distance is therefore still 3. After two seconds one of them was
    // spent walking: 3 + 2 = 5, which is (4, 1), with 3 left to go.
    path.SetPath(kCorner, 3);

    Run(0.5f);
    EXPECT_EQ(path.currentDistance(), 3);
    Run(1.5f);
    EXPECT_LT(Distance(mover.position(), {4, 1}), 0.1f);
    EXPECT_NEAR(path.distanceToEnd(), 3, 0.1f);

    speed = -2;
    // Five seconds backwards would cover 10 units where only 5 lie behind, so the walker stops at
    // the first point, and that does not count as an arrival.
    Run(5);
    EXPECT_LT(Distance(mover.position(), kCorner.front()), 1e-4f);
    EXPECT_EQ(arrivals, 0);

    speed = 2;
    Run(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(path.currentSpeed(), 0);
}

TEST_F(MoversTest, WalkersOfOneLineShareItButALineChangedInPlaceIsAnother) {
    std::vector<Vec2> line = kCorner;
    const auto walker = [&](const char* name) -> PathMovement& {
        auto& path = world.scene().AddChild(name).Add<PathMovement>();
        path.Speed = [] { return 1.0f; };
        path.SetPath(line, 0);
        return path;
    };
    PathMovement& first = walker("First");
    PathMovement& second = walker("Second");
    EXPECT_EQ(first.points().data(), second.points().data());

    // The vector keeps its address while its content changes, so sharing that went by address
    // alone would give the third walker the old points.
    line[3] = {4, 8};
    PathMovement& third = walker("Third");
    EXPECT_EQ(first.points(), kCorner);
    EXPECT_EQ(third.points(), line);
    // The longer line measures 4 + 8 = 12 units, which 20 seconds at speed 1 cover with time to
    // spare.
    Run(20);
    EXPECT_LT(Distance(first.position(), kCorner.back()), 0.1f);
    EXPECT_LT(Distance(third.position(), line.back()), 0.1f);
}

TEST_F(MoversTest, HomingMoversHitATargetThatMovesFarEveryFrame) {
    target.transform().SetPosition({3, 0});
    auto& straight = mover.Add<TargetMovement>();
    straight.speed = 30;
    straight.SetTarget(target, arrive);

    Object& ball = world.scene().AddChild("Ball");
    ball.Add<PathMovement>();
    auto& curved = ball.Add<WaveMovement>();
    curved.speed = 30;
    curved.SetTarget(target, arrive);

    auto& chase = world.scene().AddChild("Rocket").Add<ChaseMovement>();
    chase.speedMove = 60;
    chase.speedRotate = 3000;
    chase.target = target;
    chase.onSuccess = arrive;
    chase.Move();

    // The target flees at 0.25 a frame, 15 units a second at 60 frames. A mover at speed 30 gains
    // 15 a second and closes the gap of 3 in about 0.2 seconds, covering half a unit in each
    // frame.
    Run(2, {0.25f, 0});
    EXPECT_EQ(arrivals, 3);
}

TEST_F(MoversTest, AChaseStandsWhileItsConditionFailsAndGivesUpInTime) {
    bool allowed = false;
    int failures = 0;
    target.transform().SetPosition({100, 0});
    auto& chase = mover.Add<ChaseMovement>();
    chase.target = target;
    chase.condition = [&] { return allowed; };
    chase.onFail = [&] { ++failures; };
    chase.onTimeOut = arrive;
    chase.Move();

    Run(1);
    // The failure callback runs on every frame that is refused, not once per refusal.
    EXPECT_EQ(failures, 60);
    allowed = true;
    // The time limit falls between 4.9 and 5.9 seconds after Move(), counting the second spent
    // standing.
    Run(3.9f);
    EXPECT_EQ(arrivals, 0);
    Run(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MoversTest, ANewPointReplacesTheOldAndRealTimeIgnoresAPause) {
    Time::SetScale(0);
    auto& pointer = mover.Add<PointerMovement>();
    pointer.unTimeScale = true;
    pointer.SetPoint({-1, 0}, arrive);
    // The first point's callback is dropped with the point, so one arrival is counted, not two.
    pointer.SetPoint({0, 1}, arrive);
    Run(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LE(Distance(mover.position(), {0, 1}), 0.1f);
}

TEST(BezierTest, SamplesFromTheFirstPointToAlmostTheLast) {
    const auto curve = Bezier::GetBezier({{0, 0}, {2, 4}, {4, 0}}, Bezier::kJump);
    ASSERT_EQ(curve.size(), 101U);
    // Sample 50 of 0 to 100 is the middle of the curve: a quarter of each end plus half of (2, 4)
    // gives (2, 2).
    EXPECT_LT(Distance(curve[50], {2, 2}), 1e-3f);
    EXPECT_LT(Distance(curve.back(), {4, 0}), 1e-3f);
    EXPECT_TRUE(Bezier::GetBezier({Vec2{1, 1}}, Bezier::kJump).empty());
    // A step of zero would never advance along the curve, so the sampler has to bound the number
    // of points itself.
    EXPECT_LT(Bezier::GetBezier({{0, 0}, {1, 1}}, 0).size(), 2000U);
}

}  // namespace
}  // namespace hk
