/*
 * Checks which instance a pool hands out, by comparing addresses. Hiding an instance puts it in
 * the queue, showing it or calling LeavePool takes it out, and the next request gets the one that
 * has waited longest. Rows opt out of this and return only when their list is cleared.
 */
#include "game/foundation/pooling.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace hk {
namespace {

const Template kSpark("Spark", [](Object&) {});
const Template kRow("Row", [](Object& row) { row.Add<ObjectPooled>().poolOnDisabled = false; });

class PoolingTest : public testing::Test {
protected:
    static Object* Spark() { return PoolingManager::GetObjectPooled(kSpark); }

    World world;
    Object& manager = world.scene().AddChild("Pools", [](Object& object) { object.Add<PoolingManager>(); });
};

TEST_F(PoolingTest, ReusesTheLongestWaitingInstanceOnceAtItsPlainScale) {
    Object* first = Spark();
    Object* second = Spark();
    second->transform().SetLocalScale(3);
    second->SetActive(false);
    // Hiding has already queued this instance, so the explicit call must not queue it again. If it
    // did, the third request below would hand out second while it is still in use.
    second->Require<ObjectPooled>().PoolObject();
    first->SetActive(false);

    EXPECT_EQ(Spark(), second);
    EXPECT_EQ(second->transform().localScale(), Vec2(1, 1));
    EXPECT_EQ(Spark(), first);
    EXPECT_NE(Spark(), second);
}

TEST_F(PoolingTest, NeverHandsOutAnInstanceThatIsShownOrHeldBack) {
    Object* shown = Spark();
    Object* held = Spark();
    shown->SetActive(false);
    shown->SetActive(true);
    held->SetActive(false);
    held->Require<ObjectPooled>().LeavePool();

    Object* taken = Spark();
    EXPECT_NE(taken, shown);
    EXPECT_NE(taken, held);
}

TEST_F(PoolingTest, AnInstanceHiddenWithItsParentComesBackVisible) {
    Object& unit = world.scene().AddChild("Unit");
    Object* spark = PoolingManager::GetObjectPooled(kSpark, unit);
    // The spark is hidden only through its parent, yet that is enough to pool it. It has to leave
    // that parent when reused, or it would stay invisible.
    unit.SetActive(false);

    EXPECT_EQ(PoolingManager::GetObjectPooled(kSpark, Vec2{2, 3}), spark);
    EXPECT_TRUE(spark->activeInHierarchy());
    EXPECT_EQ(spark->position(), Vec2(2, 3));
}

TEST_F(PoolingTest, RowsSurviveTheirBoardBeingHiddenAndReturnOnClear) {
    Object& list = world.scene().AddChild("List");
    ElementStruct rows{&kRow, list};
    Object& first = rows.GenerateObject();
    list.SetActive(false);
    // The first row is still in use although its list is hidden, so a new one has to be made.
    EXPECT_NE(&rows.GenerateObject(), &first);

    rows.Clear();
    EXPECT_EQ(list.childCount(), 0);
    EXPECT_EQ(&rows.GenerateObject(), &first);
}

TEST_F(PoolingTest, YieldsNothingWithoutATemplateOrAManager) {
    EXPECT_EQ(PoolingManager::GetObjectPooled("NoSuchSource"), nullptr);
    manager.Destroy();
    // The destroyed manager is gone only once a frame has passed.
    world.Step();
    EXPECT_EQ(Spark(), nullptr);
}

}  // namespace
}  // namespace hk
