/*
 * Covers the markers that announce a wave, the panel that lists its enemies, the alarm at the
 * screen's edge and the lines along the paths. CallDirect puts up one marker for each path, in the
 * order given. The wave is called when an automatic marker's time runs out or when a marker is
 * selected for the second time.
 */
#include "game/battle/waves/direct.h"

#include <gmock/gmock.h>

#include "game/battle/waves/direct_details.h"
#include "support/battle_test.h"
#include "support/test_screen.h"

namespace hk {
namespace {

class DirectTest : public BattleTest {
protected:
    DirectTest() { Wait(2); }

    static DirectManager& manager() { return *DirectManager::Instance; }
    static Direct& direct(int index) { return *manager().directObjs().at(index); }
    static bool WaveIsCalled() { return GamePlay_SpawnEnemies::Instance->canNextWave(); }
    // Counts only active lines, since hidden ones may remain in the scene.
    std::ptrdiff_t LinesShown() {
        return std::ranges::count_if(scene().GetAllInChildren<DirectLine>(), &Component::activeAndEnabled);
    }

    const Lane topLeft{{-0.4f, 12}, {0, 0}};
    const Lane topRight{{0.2f, 12}, {0, 0}};
    const Lane side{{12, 0}, {0, 0}};
};

TEST_F(DirectTest, NeighboursKeepApartAndAnAutomaticCallCanBeTakenBack) {
    const std::vector<DirectData> paths{{&topRight, {}}, {&side, {}}, {&topLeft, {}}};
    manager().CallDirect(paths, true);
    Wait(manager().duration / 2);
    // The two top lanes enter 0.6 apart, at -0.4 and 0.2, so their markers must be pushed out to
    // 1.2; the one at the side keeps its place.
    EXPECT_NEAR(direct(0).position().x - direct(2).position().x, 1.2f, 1e-3f);
    EXPECT_NEAR(direct(1).position().y, 0, 1e-3f);
    EXPECT_NEAR(direct(1).progress(), 0.5f, 0.01f);

    manager().ClearDirect();
    // Waiting out the whole duration shows that the cleared call does not go off later.
    Wait(manager().duration);
    EXPECT_FALSE(WaveIsCalled());
    manager().CallDirect(paths, true);
    Wait(manager().duration + 0.1f);
    EXPECT_TRUE(WaveIsCalled());
}

TEST_F(DirectTest, ThePanelListsTheWeakestFirstUntilATapElsewhereOrASecondSelection) {
    manager().CallDirect({{&topLeft, {{EnemyID::enemy27, 1}, {EnemyID::enemy1, 9}}}}, false);
    DirectShowEnemies::Show(&direct(0));
    Step(2);
    const DirectShowEnemies& panel = *DirectShowEnemies::Instance;
    std::vector<std::string> counts;
    for (const Object* row : panel.enemyItems.objs)
        counts.push_back(row->Require<EnemyItem>().countText->text());
    // The enemies were passed as enemy27 and then enemy1, so 9 before 1 shows that the panel sorts
    // them.
    EXPECT_THAT(counts, testing::ElementsAre("9", "1"));
    EXPECT_NEAR(panel.rect->WorldRect().max.y, direct(0).position().y - 1, 0.01f);
    EXPECT_EQ(LinesShown(), 1);

    TestScreen::Tap({-400, -300});
    EXPECT_FALSE(panel.rect->object().activeSelf());
    EXPECT_EQ(LinesShown(), 0);

    // The tap closed the panel, so this counts as a first selection again and only the next one
    // calls the wave.
    DirectShowEnemies::Show(&direct(0));
    EXPECT_FALSE(WaveIsCalled());
    DirectShowEnemies::Show(&direct(0));
    EXPECT_TRUE(WaveIsCalled());
    EXPECT_FALSE(panel.rect->object().activeSelf());
}

TEST_F(DirectTest, AnAlarmPointsFromTheEdgeWhileItsTroubleLasts) {
    bool trouble = true;
    int ended = 0;
    auto& alarm = PoolingManager::Take<DirectSos>("DirectSos", *manager().directParent);
    alarm.Setup(
        {20, 0}, [&] { return trouble; }, [&] { ++ended; });
    Step();
    // The trouble lies at x = 20, but the alarm itself must stay within the edge and turn its
    // arrow towards it.
    EXPECT_LT(alarm.position().x, 5.4f);
    EXPECT_NEAR(alarm.directionObj->transform().localRotation(), -90, 0.1f);
    trouble = false;
    // Several frames pass after the trouble ends, so a callback repeated each frame would push the
    // count above one.
    Step(3);
    EXPECT_FALSE(alarm.object().activeSelf());
    EXPECT_EQ(ended, 1);
}

TEST_F(DirectTest, TheMapsDirectionsAreALineForEachPath) {
    auto& directions = Spawn<MapDirection>();
    directions.Show();
    EXPECT_EQ(LinesShown(), std::ssize(Map::GetPoints()));
    directions.Hide();
    EXPECT_EQ(LinesShown(), 0);
}

}  // namespace
}  // namespace hk
