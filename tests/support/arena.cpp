/*
 * Builds a small battle scene and gives tests the means to fill it, run it and look at it. The
 * constructor sets the stage, mode and level before NewArena loads the scene that BuildArena
 * describes. Enemies are put on the road by distance walked, towers and dummies by position.
 * WaitUntil steps the game until a condition holds, and AddTower relies on it too.
 */
#include "support/arena.h"

#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/combat/navigation/wayfold.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/game_setup.h"
#include "game/scenes/game.h"

namespace hk {
namespace {

void BuildArena(Object& scene) {
    Object& manager = scene.AddChild("Manager");
    manager.Add<PoolingManager>();
    manager.Add<GamePlay_Data>();
    // Disabled, they answer calls but run no battle of their own.
    manager.Add<GamePlay_Controller>().SetEnabled(false);
    manager.Add<GamePlay_SpawnEnemies>().SetEnabled(false);

    Object& map = scene.AddChild("Map");
    map.Add<Map>();
    // The walkable ground is 16 wide and 22 high, centred on the origin, so the road has room on
    // both sides and one unit beyond each end.
    AddNavigation(map, {{-8, 11}, {8, 11}, {8, -11}, {-8, -11}}, {});
    Object& road = map.AddChild("Paths").AddChild("Road");
    road.Add<Path>();
    for (const float y : {10.0f, 0.0f, -10.0f}) AddPoint(road, "Flag", {0, y});
}

}  // namespace

ArenaTest::ArenaTest() {
    RegisterTemplates();
    GameSetup::stageSelected = 1;
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    // A fixed seed gives each test the same random numbers.
    Random::Seed(1);
    NewArena();
}

void ArenaTest::NewArena() {
    ChangeScene(BuildArena);
    // Set after the scene is changed, because the GamePlay_Data is made by the scene.
    GamePlay_Data::SetMaxWave(10);
    GamePlay_Data::SetGold(0);
}

Object& ArenaTest::AddEnemy(EnemyID id, float distance) {
    // The spot is measured along the first road: a distance of 10 from the start at (0, 10) is the
    // origin.
    const LaneSpot spot{&Map::GetPaths(WayType::road).front(), 0, distance};
    return SummonEnemy(id, spot.point(), spot);
}

TowerPoint& ArenaTest::AddTower(TowerID id, Vec2 position) {
    Object& holder = scene().AddChild("Towers", [&](Object& root) {
        AddTowerPoints(root, {{"Point", position}});
    });
    TowerPoint& point = *holder.GetInChildren<TowerPoint>();
    // The point may need some frames before it is enabled, and Build is called only after that
    // wait.
    WaitUntil([&] { return point.activeAndEnabled(); }, 5);
    EXPECT_TRUE(point.Build(*ResourcesData::GetTowerDatabase(id)));
    return point;
}

Object& ArenaTest::AddDummy(Vec2 position) {
    // One static record serves all dummies, since each holds a pointer to it.
    static const BaseData record = [] {
        BaseData sturdy;
        sturdy.maxHp = 1000;
        return sturdy;
    }();
    Object& dummy = scene().AddChild("Dummy", [position](Object& root) {
        root.transform().SetPosition(position);
        root.Add<Base_Data>().data = &record;
        BuildUnitLook(root, {.rig = "enemies/raider", .layer = Layers::Ally});
        root.Add<Base_TakeDamager>();
    });
    dummy.Require<ObjectInit>().InitObject();
    return dummy;
}

std::vector<Object*> ArenaTest::Living() {
    std::vector<Object*> living;
    for (Object* each : scene().children()) {
        // The motor is checked before the hit points, because Hp requires an IData that other
        // scene objects may lack. An enemy that is still active but has no hit points left is not
        // counted.
        if (each->activeSelf() && each->Get<Enemy_Motor>() && Hp(*each) > 0) living.push_back(each);
    }
    return living;
}

std::vector<Object*> ArenaTest::Living(EnemyID id) {
    auto living = Living();
    std::erase_if(living, [id](const Object* each) {
        // Enemies are told apart by the name of their template, which their objects carry.
        return each->name() != ResourcesData::GetEnemyDatabase(id)->source.name;
    });
    return living;
}

int ArenaTest::CountShown(std::string_view name) {
    int count = 0;
    // Visits objects at any depth and counts one only if its parents are active as well.
    scene().Visit(
        [&](const Object& each) { count += each.activeInHierarchy() && each.name() == name ? 1 : 0; });
    return count;
}

bool ArenaTest::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step, so nothing runs if it already holds. The return
    // tests it once more, to count a success on the last frame; `done` should therefore bear
    // repeated calls.
    for (int frames = RoundToInt(seconds / Time::kStep); frames > 0 && !done(); --frames) Step();
    return done();
}

float ArenaTest::Hp(const Object& unit) {
    return unit.Require<IData>().hpCurrent();
}

void ArenaTest::Kill(Object& unit, Component* taker) {
    // Far more damage than the 1,000 hit points of a dummy, dealt as an ordinary hit so that the
    // usual death follows.
    Hit(unit, {1e9f, taker});
}

}  // namespace hk
