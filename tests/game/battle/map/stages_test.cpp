// The rules that the battle's code relies on, checked against every stage that ships.

#include <limits>
#include <set>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/battle/map/map.h"
#include "game/battle/map/map_layout.h"
#include "game/combat/navigation/wayfold.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/util/game_extension.h"
#include "support/game_test.h"

namespace hk {
namespace {

constexpr size_t kHeroSlots = 3;
constexpr float kTowerPointWidth = 1.2f;
constexpr float kRoadWidth = 1.5f;
constexpr GameLevel kLevels[] = {GameLevel::normal, GameLevel::hard, GameLevel::veryHard};

float RangeOf(TowerID tower) {
    return ResourcesData::GetTowerDatabase(tower)->record().range;
}

// Measures to the points of the lines, not to the stretches between them, so the answer is only as
// fine as the points are dense. Without any points it is the largest float.
float DistanceToNearest(Vec2 point, const std::vector<Lane>& lines) {
    float nearest = std::numeric_limits<float>::max();
    for (const Lane& line : lines) {
        for (const Vec2& other : line) nearest = std::min(nearest, Distance(point, other));
    }
    return nearest;
}

/// The lane as a point for every twentieth of a unit.
Lane Walk(const Lane& lane) {
    Lane steps;
    const float length = GameExtension::GetLengthPath(lane);
    // The end itself is left out, so the last step lies up to a twentieth of a unit before it. A
    // lane without length gives no steps.
    for (float at = 0; at < length; at += 0.05f)
        steps.push_back(GameExtension::GetPositionAtDistance(lane, at));
    return steps;
}

struct Entry {
    float seconds;
    EnemyID enemy;
};

/// When each enemy of a wave on normal comes onto the map, three abreast.
std::vector<Entry> Entries(int stage, int wave) {
    constexpr int kAbreast = 3;
    const auto& groups =
        ResourcesData::GetDataSpawnEnemy(stage, GameLevel::normal)->waves.at(wave - 1).groups;
    std::vector<Entry> entries;
    float seconds = 0;
    for (const auto& group : groups) {
        for (int i = 0; i < group.count; ++i) {
            // The first enemy of the wave sets the zero of the clock, so the delays before it are
            // left out. After that, a group of 5 with timeSpawn 1 and timeSpawnGroup 4 starts 5
            // seconds after the last entry, and its fourth enemy comes 1 second later.
            if (!entries.empty()) {
                seconds += (i == 0 ? group.timeSpawnGroup : 0) + (i % kAbreast == 0 ? group.timeSpawn : 0);
            }
            entries.push_back({seconds, group.enemyID});
        }
    }
    return entries;
}

/// The hit points that come onto the map in the few seconds before that moment of a wave, and that no
/// defence of the early stages can take down at once.
float FreshHitPoints(int stage, int wave, float moment) {
    constexpr float kFreshSeconds = 3;
    float hitPoints = 0;
    for (const Entry& entry : Entries(stage, wave)) {
        // The moment itself is excluded and the start of the window included: for 15, entries from
        // 12 up to just before 15 count.
        if (entry.seconds < moment && entry.seconds >= moment - kFreshSeconds)
            hitPoints += ResourcesData::GetEnemyDatabase(entry.enemy)->record().maxHp;
    }
    return hitPoints;
}

class StagesTest : public GameTest {
protected:
    void Load(int stage) {
        // Replaces the layout before the scene is built from it. Pointers into the old one, such
        // as those from FindTowerPoint, are no longer valid afterwards.
        layout = ReadMapLayout(Assets::root() / MapFile(stage));
        std::vector<std::vector<Vec2>> obstacles;
        for (const MapLayout::Area& obstacle : layout.obstacles) obstacles.push_back(obstacle.points);
        ChangeScene([&](Object& scene) {
            scene.AddChild("Map", [&](Object& root) {
                AddMap(root, layout);
                AddNavigation(root, layout.outline, obstacles);
            });
        });
    }

    void ForEachStage(const std::function<void(int stage)>& check) {
        for (const MapDatabase* map : ResourcesData::GetMapDatabases()) {
            // Names the map in any failure below. A failed ASSERT inside the check leaves only
            // that call, so the remaining stages are still examined.
            SCOPED_TRACE(MapFile(map->stage).string());
            Load(map->stage);
            check(map->stage);
        }
    }

    // Gives the first point of that name, or null. The pointer belongs to the layout and lasts
    // until the next Load.
    const MapLayout::TowerSpot* FindTowerPoint(std::string_view name) const {
        const auto found = std::ranges::find(layout.towerPoints, name, &MapLayout::TowerSpot::name);
        return found == layout.towerPoints.end() ? nullptr : &*found;
    }

    bool HeroCanReach(Vec2 place) const {
        bool reached = false;
        // The result is read right after the call, so this relies on FindPath running its callback
        // before it returns.
        Wayfold2D::current()->FindPath(Map::GetHeroStartPoint(0), place,
                                       [&](const std::vector<Vec2>& path) { reached = !path.empty(); });
        // A path alone is not enough: the place itself must also be walkable.
        return reached && Wayfold2D::current()->PointIsValid(place);
    }

    MapLayout layout;
};

TEST_F(StagesTest, EveryPathHasThreeWholeWalkableLanesThatEndOnlyOnce) {
    ForEachStage([&](int) {
        for (size_t path = 0; path < layout.routes.size(); ++path) {
            SCOPED_TRACE(layout.routes[path].name);
            const PathLanes& lanes = Map::GetPaths(WayType::road).at(path);
            ASSERT_EQ(lanes.size(), 3U);
            // The middle lane keeps all the drawn flags, so none was dropped as crowded. The side
            // lanes are then held to the same number.
            EXPECT_EQ(lanes[0], layout.routes[path].flags);
            for (const Lane& lane : lanes) {
                ASSERT_EQ(lane.size(), lanes[0].size()) << "flags are too close together";
                const Lane steps = Walk(lane);
                const auto atEnd = [&](Vec2 step) { return Distance(step, lane.back()) <= 0.15f; };
                // From the first step within 0.15 of the end, the remaining steps must stay that
                // close. A lane that brushes past its end and comes back to it later fails. Walk
                // stops at most 0.05 short, so the last step is near enough to count.
                EXPECT_TRUE(std::all_of(std::ranges::find_if(steps, atEnd), steps.end(), atEnd));
                for (const Vec2& step : steps) {
                    // Fatal, so a lane that leaves the walkable ground reports its first bad step
                    // and not hundreds.
                    ASSERT_TRUE(Wayfold2D::current()->PointIsValid(step)) << step.x << ", " << step.y;
                }
            }
        }
    });
}

TEST_F(StagesTest, HeroesCanWalkToTheirFlagsAndAlongEveryRoad) {
    ForEachStage([&](int) {
        EXPECT_EQ(layout.heroStartFlags.size(), kHeroSlots);
        EXPECT_EQ(layout.heroFlags.size(), kHeroSlots);
        std::vector<Lane> places = Map::GetPoints();
        // The hero flags and the golem join the road's points as further groups, so one loop
        // checks them all from the first hero's start.
        places.insert(places.end(), {layout.heroStartFlags, layout.heroFlags});
        if (layout.golem) places.push_back({layout.golem->position});
        for (const Lane& group : places) {
            for (const Vec2& place : group) EXPECT_TRUE(HeroCanReach(place)) << place.x << ", " << place.y;
        }
    });
}

TEST_F(StagesTest, TowerPointsAreDistinctClearOfTheRoadAndInReachOfIt) {
    ForEachStage([&](int) {
        std::vector<Lane> roads;
        for (const MapLayout::Route& route : layout.routes) roads.push_back(Walk(route.flags));
        for (const MapLayout::TowerSpot& spot : layout.towerPoints) {
            SCOPED_TRACE(spot.name);
            // The search returns the first match, so getting this very spot back proves that no
            // earlier one has its name.
            EXPECT_EQ(FindTowerPoint(spot.name), &spot);
            // Half the road plus half the tower point, (1.5 + 1.2) / 2 = 1.35, keeps the two from
            // overlapping. The road is walked in fine steps here because its flags may lie far
            // apart.
            EXPECT_GT(DistanceToNearest(spot.position, roads), (kRoadWidth + kTowerPointWidth) / 2);
            // Measured to the road's sample points, within the trap's range.
            EXPECT_LT(DistanceToNearest(spot.position, Map::GetPoints()), RangeOf(TowerID::trap));
            EXPECT_TRUE(Wayfold2D::current()->PointIsValid(spot.position)) << "soldiers could not leave it";
            EXPECT_FALSE(spot.disableOnHardMode && !spot.tower.empty());
            // Looks only at later spots, so each pair is compared once. The pointers run over the
            // vector's own storage, up to one past its last element.
            for (const MapLayout::TowerSpot* other = &spot + 1; other != &layout.towerPoints.back() + 1;
                 ++other) {
                EXPECT_GT(Distance(spot.position, other->position), kTowerPointWidth) << other->name;
            }
        }
    });
}

TEST_F(StagesTest, TheGroundCoversTheFieldAndWaveScriptsFitTheirMap) {
    ForEachStage([&](int stage) {
        EXPECT_EQ(layout.cameraExtents, Vec2(8, 11));
        EXPECT_NE(Sprites::Find(GroundSprite(stage)), nullptr);
        for (const GameLevel level : kLevels) {
            const auto& waves = ResourcesData::GetDataSpawnEnemy(stage, level)->waves;
            for (const auto& sleeper : {layout.golem, layout.statue}) {
                // A stage without the sleeper counts as wave 1, which also makes the check fail
                // for a stage without waves.
                EXPECT_LE(sleeper ? sleeper->waveAction : 1, std::ssize(waves));
            }
            for (const auto& wave : waves) {
                EXPECT_FALSE(wave.groups.empty());
                for (const auto& group : wave.groups) {
                    EXPECT_GT(group.count, 0);
                    // The index picks one of the map's routes, so it has to stay below their
                    // number on each of the three levels.
                    EXPECT_LT(group.pathIndex, std::ssize(layout.routes));
                }
            }
        }
    });
}

TEST_F(StagesTest, TheCampaignShowsEveryEnemy) {
    std::set<EnemyID> seen;
    for (const MapDatabase* map : ResourcesData::GetMapDatabases()) {
        for (const auto& wave : ResourcesData::GetDataSpawnEnemy(map->stage, GameLevel::normal)->waves) {
            for (const auto& group : wave.groups) seen.insert(group.enemyID);
        }
    }
    // The set ignores repeats, so equal sizes mean that no enemy of the catalogue is missing. Only
    // the waves on normal count, so one that appears just on a harder level would fail.
    EXPECT_EQ(seen.size(), ResourcesData::GetEnemyDatabases().size());
}

TEST_F(StagesTest, TheGuidedStagesHoldWhatTheirGuidesPointAt) {
    Load(1);
    for (const int number : {2, 3, 10, 11, 12, 13, 25, 26}) {
        // Stops the test at a missing point, as the one numbered 2 is dereferenced below.
        ASSERT_TRUE(FindTowerPoint("TowerPoint (" + std::to_string(number) + ")")) << number;
    }
    const Vec2 rally = ObjectInMap::GetObject("PosTutorialSoldier").position();
    EXPECT_LT(Distance(rally, FindTowerPoint("TowerPoint (2)")->position), RangeOf(TowerID::trooper));
    EXPECT_TRUE(HeroCanReach(rally));
    EXPECT_TRUE(HeroCanReach(ObjectInMap::GetObject("PosTutorialHero").position()));
    // Must hold before the statue's wave is read further down.
    ASSERT_TRUE(layout.statue);
    EXPECT_GE(ResourcesData::GetDataSpawnEnemy(1, GameLevel::normal)->waves.size(), 5U);
    // The statue's hero is taught his skill on live enemies, about 45 s into its wave, and the first item
    // 15 s into the eighth wave of stage 4, however well the player defends.
    EXPECT_GE(Entries(1, layout.statue->waveAction).back().seconds, 45);

    // From here on the layout is that of stage 4, so nothing found in stage 1 may be used any
    // more.
    Load(4);
    EXPECT_TRUE(FindTowerPoint("TowerPoint_Meadow (5)"));
    constexpr float kToughPack = 400;
    // Enemies that enter from 12 to 15 seconds into the wave must bring at least 400 hit points
    // together.
    EXPECT_GE(FreshHitPoints(4, 8, 15), kToughPack);
}

}  // namespace
}  // namespace hk
