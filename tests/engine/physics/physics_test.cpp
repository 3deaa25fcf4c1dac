/*
 * Checks overlap queries, exact shapes and trigger notices on small scenes of boxes and circles.
 * Queries answer from the current state of the scene, so most are made without a step in between,
 * whereas new contacts are found by stepping the world. Object names are joined into short
 * strings, which lets a test compare both who was met and in what order.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace hk {
namespace {

// Layer numbers, which MaskOf turns into masks for queries and contacts.
constexpr int kFoes = 8;
constexpr int kFriends = 9;

class PhysicsTest : public testing::Test {
protected:
    // Only the shape has to be named by the caller; the size type follows from the argument, a
    // Vec2 for boxes and a float radius for circles.
    template <class Shape, class Size>
    Shape& Add(std::string name, Vec2 position, Size size, int layer = kFoes) {
        Object& object = world.scene().AddChild(std::move(name));
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        return object.Add<Shape>(size);
    }

    BoxCollider& Box(std::string name, Vec2 position) {
        return Add<BoxCollider>(std::move(name), position, Vec2{1, 1});
    }

    /// A circle at the origin that writes its contacts with foes into `log`.
    CircleCollider& Sensor() {
        auto& sensor = Add<CircleCollider>("sensor", {0, 0}, 1.0f, kFriends);
        sensor.SetContactMask(MaskOf(kFoes));
        sensor.onTriggerEnter.Add(sensor, [this](Collider& other) { log += "+" + other.object().name(); });
        sensor.onTriggerExit.Add(sensor, [this](Collider& other) { log += "-" + other.object().name(); });
        return sensor;
    }

    static std::string Names(const std::vector<Collider*>& colliders) {
        std::string names;
        for (const Collider* each : colliders) names += each->object().name();
        return names;
    }

    World world;
    std::string log;
};

TEST_F(PhysicsTest, QueriesSeeMovesLayersAndActivityAtOnce) {
    Object& a = Box("a", {0, 0}).object();
    Object& b = Box("b", {5, 0}).object();
    const auto near = [](int layer) { return Names(Physics::OverlapCircle({0, 0}, 1, MaskOf(layer))); };
    EXPECT_EQ(near(kFoes), "a");

    Object& carrier = world.scene().AddChild("carrier");
    b.SetParent(&carrier);
    // Moving the parent takes b from x 5 to x 1. Its box then begins at 0.5 and reaches into the
    // circle of radius 1, with no step needed.
    carrier.transform().SetPosition({-4, 0});
    EXPECT_EQ(near(kFoes), "ab");

    a.SetLayer(kFriends);
    EXPECT_EQ(near(kFoes), "b");
    EXPECT_EQ(near(kFriends), "a");

    carrier.SetActive(false);
    a.Destroy();
    world.Step();
    EXPECT_EQ(Names(Physics::OverlapCircle({0, 0}, 50)), "");
}

TEST_F(PhysicsTest, ShapesAreExactWhenTurnedAndScaled) {
    auto& box = Add<BoxCollider>("box", {0, 0}, Vec2{4, 1});
    box.transform().SetRotation(45);
    // Both points lie 1.7 from the centre and inside the upright bounds of the turned box. The
    // first is along its half length of 2, the second across its half height of 0.5.
    EXPECT_EQ(Names(Physics::OverlapPoint({1.2f, 1.2f})), "box");
    EXPECT_EQ(Names(Physics::OverlapPoint({1.2f, -1.2f})), "");
    // The nearest point is the middle of the short end, 2 along the diagonal. A point inside the
    // box, as below, is its own nearest point.
    EXPECT_LT(Distance(box.ClosestPoint({5, 5}), Vec2{1, 1} * std::sqrt(2.0f)), 1e-4f);
    EXPECT_EQ(box.ClosestPoint({0.1f, 0}), Vec2(0.1f, 0));

    auto& circle = Add<CircleCollider>("circle", {2, -2}, 1.0f);
    EXPECT_EQ(Names(Physics::OverlapCollider(circle)), "");
    // The circle's centre is about 2.83 from the box's long axis, so 2.33 from its side: radius 1
    // falls short and 2.5 reaches it.
    circle.transform().SetLocalScale(2.5f);
    EXPECT_EQ(Names(Physics::OverlapCollider(circle)), "box");
}

TEST_F(PhysicsTest, AContactBeginsOnceAndEndsOnLeavingOrDeactivation) {
    auto& sensor = Sensor();
    Object& a = Box("a", {1, 0}).object();
    Object& b = Box("b", {0, 1}).object();
    Box("c", {0, -1});
    // Its nearest corner, (0.9, 0.9), is 1.27 from the centre, so only the bounds overlap and no
    // contact may begin.
    Box("far", {1.4f, 1.4f});
    world.Step();
    world.Step();
    // Two steps give one notice for each contact; the exchange also empties the log for the next
    // check.
    EXPECT_EQ(std::exchange(log, ""), "+a+b+c");

    a.transform().SetPosition({9, 0});
    world.Step();
    // Switching off either side ends the contact at once, without waiting for a step.
    b.SetActive(false);
    sensor.object().SetActive(false);
    EXPECT_EQ(std::exchange(log, ""), "-a-b-c");

    world.Step();
    sensor.object().SetActive(true);
    world.Step();
    // Waking the sensor begins its contacts anew, but a has moved away and b is still inactive.
    EXPECT_EQ(log, "+c");
}

TEST_F(PhysicsTest, ASensorThatSwitchesItselfOffMeetsNobodyElse) {
    auto& sensor = Sensor();
    // This runs after the fixture's own handler, so "+a" is written first, then the switch-off
    // adds "-a", and b is never met.
    sensor.onTriggerEnter.Add(sensor, [&](Collider&) { sensor.object().SetActive(false); });
    Box("a", {0, 0});
    Box("b", {0, 0});
    world.Step();
    EXPECT_EQ(log, "+a-a");
}

}  // namespace
}  // namespace hk
