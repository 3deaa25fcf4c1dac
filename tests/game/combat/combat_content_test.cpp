// What the combat code takes for granted in the catalogue's numbers and in the rigs.

#include "engine/animation/rig.h"
#include "engine/scene/template.h"
#include "game/combat/allies/ally_attack.h"
#include "game/combat/core/animate.h"
#include "game/combat/navigation/wayfold_agent.h"
#include "game/combat/towers/tower_attack.h"
#include "game/foundation/catalogue/resources_data.h"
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
        allies.push_back(&Templates::Get(name).prototype());
    }
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (!hero->commingSoon()) allies.push_back(&hero->source->prototype());
    }
    return allies;
}

const AttackData& StatsOf(const Object& unit) {
    return unit.Require<Base_Data>().data->As<AttackData>();
}

float HalfWidth(const Object& unit) {
    return unit.Require<BoxCollider>().size().x / 2;
}

float Reach(const Object& unit) {
    return StatsOf(unit).range + StatsOf(unit).rangeExtent;
}

/// A later event would be cut off by the next attack, and a second one would strike twice.
void ExpectOneEventBefore(const Object& unit, std::string_view clip, float seconds) {
    const auto& events = unit.GetInChildren<Skeleton>()->rig().GetClip(clip).events;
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
        if (entry->towerID == TowerID::dynamite) {
            EXPECT_GE(stats.rangeExtent, 1) << "its second ring would reach nobody new";
        } else {
            EXPECT_LE(stats.rangeExtent, 0.1f) << "it would aim at what it cannot hit";
        }

        // Only the towers that aim play their clip faster to keep up.
        const auto fastest = tower.Require<Tower_Data>().CaculateData(Tower_Data::kMaxLevel);
        ExpectOneEventBefore(tower, "attack",
                             tower.Get<Tower_Attack>() ? 1 : fastest->As<AttackData>().timeAttack);
    }

    const TowerDatabase& cannon = *ResourcesData::GetTowerDatabase(TowerID::cannon);
    const TowerDatabase& trap = *ResourcesData::GetTowerDatabase(TowerID::trap);
    ExpectOneEventBefore(cannon.source->prototype(), "launch", cannon.Stats<CannonData>().timeIntrinsic2);
    ExpectOneEventBefore(trap.source->prototype(), "launch", trap.Stats<TrapData>().timeIntrinsic5);
}

TEST_F(CombatContent, EveryAllyWalksAndLandsEachBlowOnce) {
    for (const Object* ally : Allies()) {
        SCOPED_TRACE(ally->name());
        EXPECT_GT(StatsOf(*ally).timeAttack, 0);
        EXPECT_GT(StatsOf(*ally).speedMovement, 2 * ally->Require<WayfoldAgent>().lookAheadDistance);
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
            const bool melee = range < 1;
            const float apart =
                std::max(HalfWidth(*ally) + HalfWidth(enemy), melee ? range : 0) + kWalkingSlack;
            EXPECT_GT(Reach(*ally), apart);
            if (entry->record().movementType == MovementType::road) {
                EXPECT_GT(Reach(enemy), apart);
            }
        }
    }
}

}  // namespace
}  // namespace hk
