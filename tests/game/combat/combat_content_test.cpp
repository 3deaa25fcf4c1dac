// What the combat code takes for granted in the catalogue's numbers and in the rigs.

#include <map>
#include <set>

#include "engine/animation/rig.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "game/battle/map/map_layout.h"
#include "game/combat/allies/ally_attack.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/target_catcher.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/golem.h"
#include "game/combat/enemies/mista.h"
#include "game/combat/enemies/special_deaths.h"
#include "game/combat/enemies/summoners.h"
#include "game/combat/enemies/support_actions.h"
#include "game/combat/navigation/wayfold_agent.h"
#include "game/combat/towers/tower_attack.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/layers.h"
#include "game/foundation/motion/movers.h"
#include "support/arena.h"

namespace hk {
namespace {

/// How far short of its goal a walking ally may stop.
constexpr float kWalkingSlack = 0.32f;

using CombatContent = ArenaTest;

/// Every hero and ally as its template builds it.
std::vector<const Object*> Allies() {
    std::vector<const Object*> allies;
    for (const char* name : {"Ally_soldier", "Ally_hadad", "Ally_aiden", "Ally_bean", "Ally_orson",
                             "TrooperSoldier", "WukongClone", "XRayClone"}) {
        // These are the templates' own prototypes, read without spawning anything; the pointers
        // don't own them.
        allies.push_back(&Templates::Get(name).prototype());
    }
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (!hero->commingSoon()) allies.push_back(&hero->source->prototype());
    }
    return allies;
}

// Reads the base record of the unit, without the growth that a battle adds.
const AttackData& StatsOf(const Object& unit) {
    return unit.Require<Base_Data>().data->As<AttackData>();
}

float HalfWidth(const Object& unit) {
    return unit.Require<BoxCollider>().size().x / 2;
}

// The farthest distance at which a unit may still strike: its range plus the extent added to it.
float Reach(const Object& unit) {
    return StatsOf(unit).range + StatsOf(unit).rangeExtent;
}

/// The enemies that `enemy` brings onto the field, while it lives or as it dies.
std::vector<EnemyID> SpawnsOf(const Object& enemy) {
    std::vector<EnemyID> spawns;
    // Takes a component and a pointer to one of its members. A missing component adds nothing, a
    // single EnemyID is added as it is, and a list is added whole but must not be empty.
    const auto add = [&](const auto* component, auto field) {
        if (!component) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(component->*field)>, EnemyID>) {
            spawns.push_back(component->*field);
        } else {
            EXPECT_FALSE((component->*field).empty()) << "an empty list of what it brings";
            spawns.insert(spawns.end(), (component->*field).begin(), (component->*field).end());
        }
    };
    add(enemy.Get<Bloon_Destroyed>(), &Bloon_Destroyed::dataSpawns);
    add(enemy.Get<BloonRocket_Destroyed>(), &BloonRocket_Destroyed::dataSpawns);
    add(enemy.Get<Couple_Destroyed>(), &Couple_Destroyed::dataSpawn);
    add(enemy.Get<Tripper_Destroyed>(), &Tripper_Destroyed::dataSpawns);
    // The replacement is optional, so it is read only when set and can't go through the helper
    // above.
    if (const auto* tripper = enemy.Get<Tripper_Destroyed>(); tripper && tripper->dataReplace)
        spawns.push_back(*tripper->dataReplace);
    add(enemy.Get<Spider_Destroyed>(), &Spider_Destroyed::dataSpawn);
    add(enemy.Get<SpiderKing_Spawner>(), &SpiderKing_Spawner::dataSpawn);
    add(enemy.Get<Twitch_Spawner>(), &Twitch_Spawner::dataSpawn);
    add(enemy.Get<Mista_Spawner>(), &Mista_Spawner::dataSpawn);
    add(enemy.Get<Boss_AutoCallEnemies>(), &Boss_AutoCallEnemies::idSpawns);
    return spawns;
}

/// A later event would be cut off by the next attack, and a second one would strike twice.
void ExpectOneEventBefore(const Object& unit, std::string_view clip, float seconds) {
    const auto& events = unit.GetInChildren<Skeleton>()->rig().GetClip(clip).events;
    // Stops here when the count is wrong, since front() on an empty list is undefined. ASSERT
    // leaves only this helper, so the caller goes on to its next clip.
    ASSERT_EQ(events.size(), 1U) << clip;
    EXPECT_LT(events.front().time, seconds) << clip;
}

TEST_F(CombatContent, EveryTowerCanShootAtWhatItFindsAndReleasesEachShot) {
    for (const TowerDatabase* entry : ResourcesData::GetTowerDatabases()) {
        if (entry->commingSoon()) continue;
        SCOPED_TRACE(Name(entry->towerID));
        const Object& tower = entry->source->prototype();
        const TowerData& stats = entry->record();
        EXPECT_GT(stats.maxHp, 0);
        EXPECT_LE(stats.maxHp, 10) << "its card would show hit points";
        EXPECT_GT(stats.timeAttack, 0);
        // Dynamite is the one tower whose extent forms a second ring, so it needs a large extent
        // where the others need almost none.
        if (entry->towerID == TowerID::dynamite) {
            EXPECT_GE(stats.rangeExtent, 1) << "its second ring would reach nobody new";
        } else {
            EXPECT_LE(stats.rangeExtent, 0.1f) << "it would aim at what it cannot hit";
        }

        // Only the towers that aim play their clip faster to keep up.
        const auto fastest = tower.Require<Tower_Data>().CaculateData(Tower_Data::kMaxLevel);
        // Towers with a Tower_Attack get a fixed limit of one second. The others are held to their
        // interval at the highest level, the shortest they will have to meet.
        ExpectOneEventBefore(tower, "attack",
                             tower.Get<Tower_Attack>() ? 1 : fastest->As<AttackData>().timeAttack);
    }

    const TowerDatabase& cannon = *ResourcesData::GetTowerDatabase(TowerID::cannon);
    const TowerDatabase& trap = *ResourcesData::GetTowerDatabase(TowerID::trap);
    // The cannon and the trap each have a second clip with an interval of its own, so its event is
    // measured against that instead of timeAttack.
    ExpectOneEventBefore(cannon.source->prototype(), "launch", cannon.Stats<CannonData>().timeIntrinsic2);
    ExpectOneEventBefore(trap.source->prototype(), "launch", trap.Stats<TrapData>().timeIntrinsic5);
}

TEST_F(CombatContent, EveryAllyWalksAndLandsEachBlowOnce) {
    for (const Object* ally : Allies()) {
        SCOPED_TRACE(ally->name());
        EXPECT_GT(StatsOf(*ally).timeAttack, 0);
        // A speed close to the agent's look-ahead distance would fail here; it must be more than
        // twice that distance.
        EXPECT_GT(StatsOf(*ally).speedMovement, 2 * ally->Require<WayfoldAgent>().lookAheadDistance);
        // An ally may have several attack clips, and each must land its single blow within the
        // first second.
        for (const std::string& clip : ally->Require<Ally_Attack>().stateAttacks)
            ExpectOneEventBefore(*ally, clip, 1);
    }
}

TEST_F(CombatContent, AlliesAndEnemiesWhoCloseInKeepEachOtherInReach) {
    for (const EnemyDatabase* entry : ResourcesData::GetEnemyDatabases()) {
        const Object& enemy = entry->source->prototype();
        for (const Object* ally : Allies()) {
            SCOPED_TRACE(ally->name() + " and " + entry->enemyName);
            const float range = StatsOf(*ally).range;
            // A range below 1 counts as melee. With half widths of 0.3 and 0.2, a melee ally of
            // range 0.7 may stop 0.7 + 0.32 = 1.02 away, while for one of range 3 only the bodies
            // count, giving 0.5 + 0.32 = 0.82.
            const bool melee = range < 1;
            const float apart =
                std::max(HalfWidth(*ally) + HalfWidth(enemy), melee ? range : 0) + kWalkingSlack;
            EXPECT_GT(Reach(*ally), apart);
            // Only enemies on the road have to reach the ally in return; for the others it is
            // enough that the ally reaches them.
            if (entry->record().movementType == MovementType::road) {
                EXPECT_GT(Reach(enemy), apart);
            }
        }
    }
}

TEST_F(CombatContent, EveryEnemyHasWhatTheFightReadsAndNothingItBringsBringsItBack) {
    std::map<EnemyID, std::vector<EnemyID>> brings;
    for (const EnemyDatabase* entry : ResourcesData::GetEnemyDatabases()) {
        SCOPED_TRACE(entry->enemyName);
        const Object& enemy = entry->source->prototype();
        EXPECT_TRUE(enemy.Get<BoxCollider>());
        EXPECT_TRUE(enemy.Get<Base_Attack>());
        EXPECT_TRUE(enemy.Get<Base_Affect>());
        EXPECT_TRUE(enemy.Get<Body>());
        EXPECT_TRUE(enemy.Get<PathMovement>());
        EXPECT_TRUE(enemy.Get<TargetCatcher>());
        EXPECT_TRUE(enemy.Get<Enemy_DestroyEndRoad>());
        // GetAll also finds classes derived from EnemyDeath, so a second kind of death on the same
        // enemy would be caught.
        EXPECT_EQ(enemy.GetAll<EnemyDeath>().size(), 1U) << "each life must end once";
        EXPECT_GT(entry->record().speedMovement, 0) << "it would never leave the entrance";
        if (const auto* boros = enemy.Get<Boros_Attack>()) {
            // The gnawing clip is kept apart from the ordinary attack clips, so it must not be
            // listed among them as well.
            EXPECT_EQ(std::ranges::count(boros->stateAttacks, boros->stateGnaw), 0)
                << "its blow would fall twice";
        }
        if (const auto* heal = enemy.Get<HealAction>()) {
            // Healing has to search the enemies' own layer, because those are the units it helps.
            EXPECT_EQ(heal->search->layerOpponent, MaskOf(Layers::Enemy));
        }
        if (const auto* shout = enemy.Get<Loudest_LoudAction>()) {
            EXPECT_EQ(shout->layerTarget, MaskOf(Layers::Enemy));
        }
        // The map is filled for every enemy first, as the walk below follows chains from one entry
        // to another.
        brings[entry->enemyID] = SpawnsOf(enemy);
    }
    // Spiderlings leap from their mother to the lane before they walk it.
    EXPECT_TRUE(
        ResourcesData::GetEnemyDatabase(EnemyID::enemy13)->source->prototype().Get<PointerMovement>());

    // What an enemy brings, and what that brings in turn, never includes the enemy itself.
    for (const auto& [first, _] : brings) {
        // A copy, because the walk uses it up as a stack while the map must stay whole for the
        // other enemies.
        std::vector<EnemyID> open = brings[first];
        std::set<EnemyID> seen;
        while (!open.empty()) {
            const EnemyID next = open.back();
            open.pop_back();
            // Tested before the seen set, so a return to the start is always noticed. If A brings
            // B and B brings A, the walk from A takes B and then meets A.
            ASSERT_NE(next, first) << Name(first) << " brings itself back through " << Name(next);
            // Each ID is expanded once, which ends the walk even on a loop that doesn't include
            // the start. Looking up an ID without an entry adds an empty one, which leaves the
            // iterators of a std::map valid.
            if (seen.insert(next).second) open.insert(open.end(), brings[next].begin(), brings[next].end());
        }
    }
}

TEST_F(CombatContent, TheGolemStandsWhereTowersCanHitItAndItsFallStopsEnchantedEnemiesToo) {
    for (const MapDatabase* map : ResourcesData::GetMapDatabases()) {
        const MapLayout layout = ReadMapLayout(Assets::root() / MapFile(map->stage));
        // Maps without a golem have nothing to check.
        if (!layout.golem) continue;
        SCOPED_TRACE(map->stage);
        NewArena();
        const Object& golem = AddGolem(scene(), layout.golem->position, layout.golem->waveAction);
        // The golem's fall must also cover the AllOpponent layer; any shared bit makes this true.
        EXPECT_TRUE(golem.Require<Golem_Destroyed>().layerEnemy & MaskOf(Layers::AllOpponent));
        const auto zones = golem.GetAllInChildren<GolemElement>();
        // Without any zones the loop below would pass without checking anything.
        ASSERT_FALSE(zones.empty());
        for (const GolemElement* zone : zones) {
            EXPECT_EQ(zone->object().layer(), Layers::Enemy);
            const auto* box = zone->Get<BoxCollider>();
            ASSERT_TRUE(box);
            // Taking absolute values folds all four quadrants into one, so this is the corner
            // farthest from the centre. A zone at (-6, 9) with a box of 2 by 3 gives (7, 10.5),
            // which fits; at x = -7.5 it would give 8.5 and fail.
            const Vec2 corner = glm::abs(zone->position()) + box->size() / 2.0f;
            EXPECT_LE(corner.x, 8) << "outside the field, where no search looks";
            EXPECT_LE(corner.y, 11) << "outside the field, where no search looks";
        }
    }
}

}  // namespace
}  // namespace hk
