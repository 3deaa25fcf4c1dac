/*
 * Places towers, shots and targets in an arena, lets its time run and checks what was hit, what is
 * still shown and which stats hold. Shots are either fired by a tower or taken straight from the
 * pool, given their fields and then started. Since pooled objects are used again, several tests
 * also check that timers and effects of one use do not reach into the next.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/battle/towers/builder_table.h"
#include "game/battle/towers/tower_menus.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/projectiles/fire_shots.h"
#include "game/combat/projectiles/frost_shots.h"
#include "game/combat/projectiles/poison_shots.h"
#include "game/combat/projectiles/trap_shots.h"
#include "game/combat/towers/archer.h"
#include "game/combat/towers/tower_states.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/layers.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "support/arena.h"

namespace hk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const TowerDatabase& Entry(TowerID id) {
    return *ResourcesData::GetTowerDatabase(id);
}

// Reads the stats from the template's prototype, so no tower needs to stand in the arena.
AttackData StatsAt(TowerID id, int level) {
    return Entry(id).source->prototype().Require<Tower_Data>().CaculateData(level)->As<AttackData>();
}

/// Stands on the enemies' side and only notes the damage of each hit.
class Post final : public Component, public IDamageable {
public:
    std::vector<float> hits;

    void TakeDamage(const Damager& damager) override { hits.push_back(damager.damage); }
};

class TowersTest : public ArenaTest {
protected:
    Post& AddPost(Vec2 position) {
        return scene()
            .AddChild("Post",
                      [position](Object& root) {
                          root.SetLayer(Layers::Enemy);
                          root.transform().SetPosition(position);
                          root.Add<BoxCollider>(Vec2(0.5f));
                          root.Add<Post>();
                      })
            .Require<Post>();
    }

    bool WaitForHits(const Post& post, std::size_t count, float seconds = 10) {
        return WaitUntil([&] { return post.hits.size() >= count; }, seconds);
    }
};

TEST_F(TowersTest, StatsFollowTheLevelTables) {
    const TowerData& archer = Entry(TowerID::archer).record();
    EXPECT_FLOAT_EQ(StatsAt(TowerID::archer, 1).range, archer.range);
    EXPECT_FLOAT_EQ(StatsAt(TowerID::archer, 20).range, archer.range + 5.7f);
    EXPECT_FLOAT_EQ(StatsAt(TowerID::archer, 20).timeAttack, archer.timeAttack / 3.467f);
    EXPECT_FLOAT_EQ(StatsAt(TowerID::archer, 21).damage, archer.damage * 2.049f);

    // Level 1 already adds 0.28 to the record's range, and the steps are uneven: 0.28 from level 3
    // to 4, but 0.08 from 20 to 21. A single rate per level would miss some of these.
    const std::pair<int, float> gains[] = {{1, 0.28f}, {3, 0.44f}, {4, 0.72f},
                                           {8, 1.24f}, {20, 2.6f}, {21, 2.68f}};
    for (const auto& [level, gain] : gains) {
        EXPECT_NEAR(StatsAt(TowerID::cannon, level).range, Entry(TowerID::cannon).record().range + gain, 1e-4)
            << level;
    }

    const auto soldier =
        Entry(TowerID::trooper).source->prototype().Require<Trooper_Data>().CaculateDataSoldier(11);
    EXPECT_FLOAT_EQ(soldier->maxHp, Entry(TowerID::trooper).GetDataDisplay()->maxHp * 3);
}

TEST_F(TowersTest, HellFireAndTalentsMultiplyAShotUntilTheRestartedTimeIsUp) {
    TowerPoint& point = AddTower(TowerID::archer, {2, 0});
    auto& attack = point.Tower()->Require<Archer_Attack>();
    // Both values are read before the talent and the fire, as they are the base for all that
    // follows.
    const float damage = attack.damager().damage;
    const float period = attack.timeAttack();

    Talent::AddTalent(TalentID::increase_percentage_damage_tower);
    const float bonus = 1 + Talent::GetValue(TalentID::increase_percentage_damage_tower) / 100;
    point.HellFire(10);
    EXPECT_FLOAT_EQ(attack.damager().damage, damage * bonus * 4);
    EXPECT_FLOAT_EQ(attack.timeAttack(), period / 5);

    Wait(4);
    // The second call comes at 4 seconds and restarts the ten, so the fire ends at 14: still shown
    // at 13.9, gone at 14.1. Left alone it would have ended at 10, and with the times added up at
    // 20.
    point.HellFire(10);
    Wait(9.9f);
    EXPECT_EQ(CountShown("TowerHellFire"), 1);
    Wait(0.2f);
    EXPECT_EQ(CountShown("TowerHellFire"), 0);
    // The exact old period shows that the second call did not divide it by 5 again.
    EXPECT_FLOAT_EQ(attack.timeAttack(), period);
}

TEST_F(TowersTest, OverlappingDeactivationsSilenceUntilTheLastEndsOrTheTowerIsSold) {
    TowerPoint& point = AddTower(TowerID::archer, {2, 0});
    const Post& post = AddPost({0, 0});
    point.Deactivate(5, "TowerDeactivate_Smoke");
    point.Deactivate(10, "TowerDeactivate_Stun");
    // The shorter silence ended at 5 seconds, but the tower must hold its fire until the longer
    // one ends at 10.
    Wait(9.9f);
    EXPECT_THAT(post.hits, IsEmpty());
    EXPECT_EQ(CountShown("TowerDeactivate_Smoke"), 0);
    EXPECT_EQ(CountShown("TowerDeactivate_Stun"), 1);
    EXPECT_TRUE(WaitForHits(post, 1, 2));

    point.Deactivate(60, "TowerDeactivate_Burn");
    point.HellFire(60);
    point.Upgrade();
    const Object* sold = point.Tower();
    point.Clear();
    point.Build(Entry(TowerID::archer));
    // The new tower is the sold object taken from the pool. Without that, the checks below would
    // not show that level, silence and fire are cleared for the next use.
    ASSERT_EQ(point.Tower(), sold);
    EXPECT_EQ(point.data()->Level(), 1);
    EXPECT_FALSE(sold->Require<Tower_Activation>().IsDeactivate());
    EXPECT_EQ(CountShown("TowerDeactivate_Burn") + CountShown("TowerHellFire"), 0);
}

TEST_F(TowersTest, TheKeysAAndBSilenceTowersOnlyForADeveloper) {
    const auto& activation = AddTower(TowerID::archer, {2, 0}).Tower()->Require<Tower_Activation>();
    for (const bool developer : {false, true}) {
        services().settings().developer = developer;
        Input::Push(KeyInput{Key::A});
        Input::Push(KeyInput{Key::B});
        Wait(4.9f);
        // Each key adds a silence of its own, so the count is 2 and not 1. Both last about 5
        // seconds: there at 4.9, gone at 5.1.
        EXPECT_EQ(activation.countDeactivate(), developer ? 2 : 0);
        Wait(0.2f);
        EXPECT_FALSE(activation.IsDeactivate());
    }
}

TEST_F(TowersTest, TheBuildMenuChargesOnlyForATowerThatWasBuilt) {
    TowerPoint& point = AddTower(TowerID::cannon, {2, 0});
    const TowerBuilderItem& archer = *AddTowerMenus(scene()).builderTable->GetItem(TowerID::archer);
    GamePlay_Data::SetGold(1000);
    // Refused because the cannon still stands here. The next attempt fails on an empty point that
    // is switched off. The gold must stay at exactly 1000, so `Clear` may not pay anything back
    // either.
    archer.Build(point);
    point.Clear();
    point.Activate(false);
    archer.Build(point);
    EXPECT_EQ(GamePlay_Data::Gold(), 1000);

    point.Activate(true);
    archer.Build(point);
    EXPECT_EQ(GamePlay_Data::Gold(), 1000 - Entry(TowerID::archer).priceBuild());
}

TEST_F(TowersTest, EachPerkShotComesWithItsRankAndNotBefore) {
    struct Case {
        TowerID tower;
        int rank;
        std::string_view shot;
    };
    const Case cases[] = {
        {TowerID::archer, 2, "ArrowRain"},      {TowerID::archer, 6, "ArrowFire"},
        {TowerID::cannon, 2, "Rocket"},         {TowerID::fire, 2, "Lava"},
        {TowerID::pollute, 2, "PollutePoison"}, {TowerID::trap, 6, "Darts"},
    };
    for (const Case& each : cases) {
        // One rank too low, the shot must stay away for the full 120 seconds; at its rank it must
        // appear within them. For `ArrowRain` these are ranks 1 and 2.
        for (const int rank : {each.rank - 1, each.rank}) {
            // A fresh arena keeps the shots of the previous round out of the count.
            NewArena();
            Entry(each.tower).SetRank(rank);
            AddTower(each.tower, {1.5f, 0});
            AddPost({0, 0});
            EXPECT_EQ(WaitUntil([&] { return CountShown(each.shot) > 0; }, 120), rank == each.rank)
                << each.shot << " at rank " << rank;
        }
    }
}

TEST_F(TowersTest, ASilencedCannonStillLaunchesRocketsAcrossTheField) {
    Entry(TowerID::cannon).SetRank(2);
    // The silence of 60 seconds outlasts the 20 spent waiting, so every hit on the post falls
    // within it.
    AddTower(TowerID::cannon, {2, 0}).Deactivate(60, "TowerDeactivate_Smoke");
    // The post stands about 9.4 units from the tower.
    const Post& far = AddPost({-3, 8});
    // The second rocket is the first one, reused.
    EXPECT_TRUE(WaitForHits(far, 2, 20));
    EXPECT_EQ(scene().Find("Cannon"), nullptr);
}

TEST_F(TowersTest, TheSecondRingOfDynamiteReachesFarther) {
    Entry(TowerID::dynamite).SetRank(6);
    const float range = AddTower(TowerID::dynamite, {0, 0}).data()->Stats().range;
    // This one gives the tower something to fire at, while the other stands 0.8 outside its range.
    const Post& near = AddPost({0, -1});
    const Post& beyond = AddPost({range + 0.8f, 0});
    ASSERT_TRUE(WaitForHits(near, 1));
    EXPECT_THAT(beyond.hits, IsEmpty());
    Wait(0.5f);
    // Both rings hit the near post and only the second reaches the far one. Exactly 2 also rules
    // out that another throw made that hit.
    EXPECT_EQ(near.hits.size(), 2);
    EXPECT_EQ(beyond.hits.size(), 1);
}

TEST_F(TowersTest, LavaTicksFiveTimesASecondAndThenGoes) {
    const Post& post = AddPost({0.5f, 0});
    auto& lava = PoolingManager::Take<Lava>("Lava", Vec2{0, 0});
    lava.layerOpponent = Layers::kPlayerTargets;
    lava.range = 1;
    lava.time = 2;
    lava.Action();
    // Two seconds at five ticks make 10 hits. The third second would show any tick too many.
    Wait(3);
    EXPECT_EQ(post.hits.size(), 10);
    EXPECT_FALSE(lava.object().activeSelf());
}

TEST_F(TowersTest, PoisonsStackAndAllTickWithTheLatestDamage) {
    const Post& post = AddPost({0, 0});
    PollutePoisonObject::Force(post.object(), {1}, 3);
    Wait(0.5f);
    PollutePoisonObject::Force(post.object(), {5}, 3);
    // Now at 3.2 seconds: the first poison ended at 3, the second lasts until 3.5.
    Wait(2.7f);
    EXPECT_EQ(CountShown("PoisonEnemy"), 1);
    Wait(0.5f);
    EXPECT_EQ(CountShown("PoisonEnemy"), 0);
    // Only the hit before the second poison deals 1. From then on the first one's ticks deal 5 as
    // well; had each kept its own damage, more 1s would follow.
    EXPECT_THAT(post.hits, ElementsAre(1, 5, 5, 5, 5, 5));
}

TEST_F(TowersTest, APoisonCloudSlowsEveryoneButDrainsNoGreatBoss) {
    const Object& ogre = AddEnemy(EnemyID::enemy7);
    const Object& boros = AddEnemy(EnemyID::enemy8);
    auto& cloud = PoolingManager::Take<PollutePoison>("PollutePoison", Vec2{0, 0});
    cloud.layerOpponent = Layers::kPlayerTargets;
    cloud.range = 1;
    cloud.time = 1;
    cloud.ratioDamageWithMaxHp = 0.25f;
    cloud.Action();
    // No time has passed since `Action`, so the cloud drains and slows at once. A ratio of 0.25
    // leaves the ogre three quarters of its hit points.
    EXPECT_FLOAT_EQ(Hp(ogre), 0.75f * ogre.Require<Base_Data>().hpMax());
    EXPECT_EQ(Hp(boros), boros.Require<Base_Data>().hpMax());
    // The boss keeps its hit points but is slowed all the same.
    EXPECT_EQ(boros.Require<Base_Affect>().slowIntensity(), 0.5f);
}

TEST_F(TowersTest, WhatLacksAWayOrHitPointsRanksFirstAndLeavesTheOthersInOrder) {
    auto& attack = AddTower(TowerID::archer, {1, 0}).Tower()->Require<Tower_Attack>();
    Object* ogre = &AddEnemy(EnemyID::enemy7, 9);
    Object* post = &AddPost({0, 0}).object();
    Object* raider = &AddEnemy(EnemyID::enemy1, 11);
    for (const TypeFindTarget priority : {TypeFindTarget::exitMost, TypeFindTarget::weakest}) {
        attack.typeFindTarget = priority;
        // The post has neither a way nor hit points, so it leads under both priorities. The raider
        // has walked 11 against the ogre's 9, and must also come first as the weaker one.
        EXPECT_THAT(attack.FindTargets(), ElementsAre(post, raider, ogre));
    }
}

TEST_F(TowersTest, ATrapHurtsOneAndItsTimerDoesNotEndItsNextUse) {
    // Takes a trap from the pool and sets its fields before `Fire`, as a reused one may still hold
    // those of its last use.
    const auto lay = [](Vec2 place, float life) -> Trap& {
        auto& trap = PoolingManager::Take<Trap>("Trap", place);
        trap.layerTarget = Layers::kPlayerTargets;
        trap.timeLife = life;
        trap.Fire(place);
        return trap;
    };
    const Trap& first = lay({0, 0}, 2);
    Wait(1);
    const Post& one = AddPost({0.1f, 0});
    const Post& other = AddPost({-0.1f, 0});
    Step(2);
    // Both posts lie on the trap, and which one it picks is left open, so the hits are summed.
    EXPECT_EQ(one.hits.size() + other.hits.size(), 1);

    // The first use had a life of 2 seconds and was over after 1. If its timer still ran, it would
    // end this second use about a second in, long before 3.9.
    ASSERT_EQ(&lay({5, 5}, 4), &first);
    Wait(3.9f);
    EXPECT_TRUE(first.object().activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(first.object().activeSelf());
}

TEST_F(TowersTest, ATrapTowerFarFromTheRoadThrowsNothing) {
    AddTower(TowerID::trap, {7, 0});
    Wait(10);
    // No enemy is needed: the tower's distance from the road alone must keep it from throwing.
    EXPECT_EQ(scene().Find("Trap"), nullptr);
}

TEST_F(TowersTest, ASnowBallRollsBackUpTheLaneAndItsTimerDoesNotEndItsNextUse) {
    const auto roll = [this](float walked, float life) -> SnowBall& {
        auto& ball = PoolingManager::Take<SnowBall>("SnowBall");
        ball.layerTarget = Layers::kPlayerTargets;
        ball.timeLife = life;
        ball.Attack(AddEnemy(EnemyID::enemy7, walked).Require<PathMovement>());
        return ball;
    };
    const Post& passed = AddPost({0, 9});
    const SnowBall& first = roll(0, 3);
    // The ball starts near y = 8 and the post stands at 9, so it has to roll up the lane to hit
    // it.
    EXPECT_NEAR(first.position().y, 8, 0.1f);
    Wait(1.5f);
    EXPECT_EQ(passed.hits.size(), 1);

    // The first ball is back in the pool after 1.5 of its 3 seconds, so its old timer would run
    // out early in this use. The target has walked 15 this time, which gives the ball a longer way
    // back.
    ASSERT_EQ(&roll(15, 5), &first);
    Wait(4.9f);
    EXPECT_TRUE(first.object().activeSelf());
}

}  // namespace
}  // namespace hk
