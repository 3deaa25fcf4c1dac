/*
 * Checks the polygon geometry, the heap and the path search by themselves, then the agents that
 * walk the paths found. The fixture's tests share one small field: helpers add agents and box
 * obstacles to its world, and time passes there only while `Run` steps it. Arrivals and failures
 * come back through the callback from `Record`, which gathers them in `reports`.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/combat/navigation/heap.h"
#include "game/combat/navigation/wayfold_agent.h"
#include "game/combat/navigation/wayfold_obstacle.h"

namespace hk {
namespace {

std::vector<Vec2> Box(Vec2 min, Vec2 max) {
    return {{min.x, max.y}, max, {max.x, min.y}, min};
}

/// A field of 20 by 20 with a wall across its middle that reaches farther down than up.
class Navigation : public testing::Test {
protected:
    // The callback fills a local, so this counts on `FindPath` calling it before returning. An
    // empty list stands for no path.
    std::vector<Vec2> Path(Vec2 start, Vec2 end) {
        std::vector<Vec2> found;
        map.FindPath(start, end, [&found](const auto& path) { found = path; });
        return found;
    }

    WayfoldAgent& AddAgent(Vec2 position) {
        const auto build = [position](Object& object) {
            object.transform().SetPosition(position);
            object.Add<WayfoldAgent>().MaxSpeed = [] { return 3.0f; };
        };
        return world.scene().AddChild("Agent", build).Require<WayfoldAgent>();
    }

    Object& AddBoxObstacle(Vec2 center, Vec2 size) {
        return world.scene().AddChild("Box", [=](Object& object) {
            object.transform().SetPosition(center);
            object.Add<BoxCollider>(size);
            object.Add<WayfoldObstacle>();
        });
    }

    ReachedCallback Record() {
        return [this](bool reached) { reports.push_back(reached); };
    }

    void Run(int seconds) {
        for (int i = 0; i < seconds * Time::kFramesPerSecond; ++i) world.Step();
    }

    World world;
    // `world` must be declared before this, as the map is built in its scene. The wall spans y
    // from -6 to 2, so from y = 0 the way over the top is the shorter one.
    Wayfold2D& map = AddNavigation(world.scene(), Box({-10, -10}, {10, 10}), {Box({-1, -6}, {1, 2})});
    std::vector<bool> reports;
};

TEST(PolygonGeometry, ARayThroughACornerCountsItOnce) {
    const std::vector<Vec2> diamond{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The points lie level with a corner, where two edges meet and counting both could flip the
    // answer.
    EXPECT_TRUE(PointInsidePolygon(diamond, {0, 0}));
    EXPECT_FALSE(PointInsidePolygon(diamond, {2, 0}));
    EXPECT_FALSE(PointInsidePolygon(diamond, {2, 1}));
    EXPECT_FALSE(PointInsidePolygon({}, {0, 0}));
}

TEST(PolygonGeometry, OnlyAStrictCrossingCounts) {
    EXPECT_TRUE(SegmentsCross({-1, 0}, {1, 0}, {0, -1}, {0, 1}));
    // The last three pairs only touch or overlap: an end on the other segment, a tip grazed at {0,
    // 1}, two segments on one line.
    EXPECT_FALSE(SegmentsCross({-1, 0}, {0, 0}, {0, -1}, {0, 1}));
    EXPECT_FALSE(SegmentsCross({-1, 1}, {1, 1}, {0, -1}, {0, 1}));
    EXPECT_FALSE(SegmentsCross({0, -2}, {0, 2}, {0, -1}, {0, 1}));
}

TEST(PathHeap, GivesTheCheapestFirstAlsoAfterAPromotion) {
    std::vector<PathNode> nodes(7, PathNode({0, 0}));
    Heap<PathNode> heap(nodes.size());
    for (std::size_t i = 0; const float cost : {5.0f, 3.0f, 9.0f, 4.0f, 8.0f, 2.0f, 7.0f}) {
        nodes[i].gCost = cost;
        heap.Add(nodes[i++]);
    }
    // The node that cost 9 now costs 1, so it must rise past the 2 that led until now.
    nodes[2].gCost = 1;
    heap.UpdateItem(nodes[2]);

    std::vector<float> order;
    while (heap.Count() > 0) order.push_back(heap.RemoveFirst().gCost);
    EXPECT_EQ(order, (std::vector<float>{1, 2, 3, 4, 5, 7, 8}));
    EXPECT_FALSE(heap.Contains(nodes[4]));
}

TEST_F(Navigation, KeepsItsClearanceFromOutlineAndObstacles) {
    EXPECT_TRUE(map.PointIsValid({9.85f, 0}));
    EXPECT_FALSE(map.PointIsValid({9.95f, 0}));
    EXPECT_FALSE(map.PointIsValid({1.05f, 0}));
    // The nearest edge point lies 0.11 outside the wall's side at x = 1, and 0.11 inside the
    // outline at 10.
    EXPECT_LT(Distance(map.GetCloserEdgePoint({0.5f, 0}), {1.11f, 0}), 1e-3f);
    EXPECT_LT(Distance(map.GetCloserEdgePoint({15, 15}), {9.89f, 9.89f}), 1e-3f);
}

TEST_F(Navigation, TakesTheShorterWayRoundAndLeavesTheGraphAsItWas) {
    EXPECT_EQ(Path({-4, 5}, {4, 5}).size(), 2U);
    const auto over = Path({-4, 0}, {4, 0});
    ASSERT_EQ(over.size(), 4U);
    // Paths turn 0.15 out from the wall's corner at {-1, 2}.
    EXPECT_LT(Distance(over[1], {-1.15f, 2.15f}), 1e-3f);
    // From y = -4 the lower end of the wall is 2 away and the upper end 6, so the path goes below.
    EXPECT_LT(Path({-4, -4}, {4, -4}).at(1).y, -6);
    EXPECT_TRUE(Path({-4, 0}, {0, 0}).empty());
    EXPECT_TRUE(map.PointIsValid(Path({-0.9f, 0}, {4, 0}).at(0)));

    // The four nodes are the wall's corners. A start or goal left behind by a search would raise
    // the count.
    EXPECT_EQ(map.nodesCount(), 4);
    EXPECT_EQ(Path({-4, 0}, {4, 0}), over);
}

TEST_F(Navigation, NoPathLeadsThroughTwoOppositeCornersOfAnObstacle) {
    map.SetCustomMap({Polygon{Box({-8, -8}, {8, 8})}, {Polygon{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}}});
    // The line between the left and right corners crosses no edge strictly, yet runs through the
    // inside. The path has to go over the top corner at y = 1 instead.
    EXPECT_GT(Path({-3, 0.1f}, {3, 0.1f}).at(1).y, 1);
}

TEST_F(Navigation, FollowsObstaclesUntilItIsGivenACustomMap) {
    Object& box = AddBoxObstacle({5, 5}, {2, 2});
    // A new obstacle changes the map only once the world has stepped.
    EXPECT_TRUE(map.PointIsValid({5, 5}));
    Run(1);
    EXPECT_FALSE(map.PointIsValid({5, 5}));

    box.transform().SetPosition({-5, 5});
    Run(1);
    EXPECT_TRUE(map.PointIsValid({5, 5}));
    EXPECT_FALSE(map.PointIsValid({-5, 5}));

    box.SetActive(false);
    Run(1);
    EXPECT_TRUE(map.PointIsValid({-5, 5}));

    map.SetCustomMap({Polygon{Box({-8, -8}, {8, 8})}, {}});
    box.SetActive(true);
    Run(1);
    EXPECT_TRUE(map.PointIsValid({-5, 5}));
    EXPECT_FALSE(map.PointIsValid({9, 0}));
}

TEST_F(Navigation, AnAgentWalksRoundAWallAndReportsOnce) {
    WayfoldAgent& agent = AddAgent({-4, -1});
    float deepest = 0;
    agent.OnMoveNext.Add(agent, [&deepest](Vec2 next) {
        // Positive only between the wall's sides and below its top: {0, 1} gives 1, while {0,
        // 2.15} gives -0.15 and leaves 0 standing. The wall's lower end is ignored, so a way round
        // below would count as inside too.
        deepest = std::max(deepest, std::min(1 - std::abs(next.x), 2 - next.y));
    });
    ASSERT_TRUE(agent.SetDestination({4, -1}, Record()));
    // The way is about 10.8 long, under four seconds at speed 3. The remaining time would show a
    // second report.
    Run(10);
    EXPECT_EQ(reports, std::vector{true});
    EXPECT_LT(Distance(agent.position(), {4, -1}), 0.32f);
    EXPECT_EQ(agent.currentSpeed(), 0);
    EXPECT_EQ(deepest, 0);
}

TEST_F(Navigation, AnUnwalkableGoalIsMovedOrRefused) {
    WayfoldAgent& agent = AddAgent({4, 0});
    EXPECT_TRUE(agent.SetDestination({0.5f, 0}));
    EXPECT_NEAR(agent.primeGoal().x, 1.11f, 1e-3f);

    agent.closerPointOnInvalid = false;
    EXPECT_FALSE(agent.SetDestination({0.5f, 0}, Record()));
    // The refusal is reported within the call, before any step.
    EXPECT_EQ(reports, std::vector{false});
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(Navigation, AWalkThatIsCutOffReportsFailureOnly) {
    WayfoldAgent& agent = AddAgent({-9, 8});
    agent.SetDestination({9, 8}, Record());
    // The box is taller than the field and cuts it in two. In three seconds the agent covers at
    // most 9 of the 13.5 units to it, so the failure comes before it gets there.
    AddBoxObstacle({5, 0}, {1, 30});
    Run(3);
    EXPECT_EQ(reports, std::vector{false});
}

}  // namespace
}  // namespace hk
