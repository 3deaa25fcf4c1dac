/*
 * Checks enemy kinds against towers, heroes, domes and each other, from spawning to the end of a
 * life. Much of it guards the battle's counters: a life must end once, as a kill or an escape, and
 * what a death leaves behind must be counted before the live count can touch zero. Tests over
 * several kinds build a new arena for each, so that leftovers of one cannot affect the next. The
 * last part repeats whole waves and the golem's fall once per tower kind, with towers at their
 * highest rank.
 */
#include "engine/physics/physics.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/core/animate.h"
#include "game/combat/enemies/bandit.h"
#include "game/combat/enemies/golem.h"
#include "game/combat/enemies/mista.h"
#include "game/combat/towers/tower_attack.h"
#include "game/combat/towers/tower_states.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/quest_value.h"
#include "support/arena.h"

namespace hk {
namespace {

using enum EnemyID;

class EnemiesTest : public ArenaTest {
protected:
    static const EnemyData& Record(EnemyID id) { return ResourcesData::GetEnemyDatabase(id)->record(); }
    static Enemy_Motor& Motor(const Object& enemy) { return enemy.Require<Enemy_Motor>(); }
    static bool Silenced(const TowerPoint& point) {
        return point.Tower()->Require<Tower_Activation>().IsDeactivate();
    }

    Object& AddStanding(EnemyID id, float distance = 10) {
        Object& enemy = AddEnemy(id, distance);
        Motor(enemy).pause = true;
        return enemy;
    }

    /// Raises the golem at the origin, and gives one of its hit zones once it can be hit.
    Object& RaiseGolem() {
        Object& golem = AddGolem(scene(), {0, 0}, 1);
        // The golem sleeps until its wave comes up, and this event is what makes it look. Its hit
        // points read zero until it can be hit, which is what the wait goes by.
        EventDispatcher::PostEvent(EventID::WaveDelayChanged);
        EXPECT_TRUE(WaitUntil([&] { return Hp(golem) > 0; }, 10));
        return golem.GetInChildren<GolemElement>()->object();
    }
};

TEST_F(EnemiesTest, StatsGrowWithStageWaveDifficultyAndMode) {
    // The expected hp and damage are factors on the kind's own record, not totals. From tournament
    // wave 6 to 7 the hit points gain an extra factor of 2.4 while the damage stays at 5.6, and
    // enemy8 hardly grows at all, even at stage 20.
    const struct {
        EnemyID id;
        int stage, wave;
        GameLevel level;
        GameMode mode;
        float hp, damage;
    } cases[] = {
        {enemy1, 1, 1, GameLevel::normal, GameMode::normal, 1.6f, 1.9f},
        {enemy1, 4, 3, GameLevel::hard, GameMode::normal, 3.9f, 4.485f},
        {enemy1, 10, 9, GameLevel::veryHard, GameMode::normal, 8.75f * 1.5f, 9.35f * 1.9f},
        {enemy1, 2, 6, GameLevel::normal, GameMode::tournament, 3.8f, 5.6f},
        {enemy1, 2, 7, GameLevel::normal, GameMode::tournament, 4.2f * 2.4f, 5.6f},
        {enemy8, 20, 9, GameLevel::veryHard, GameMode::tournament, 1.3f, 1},
    };
    for (const auto& each : cases) {
        // Stage, level, mode and wave have to be set before the enemy is added, since its stats
        // are worked out as its life begins.
        GameSetup::stageSelected = each.stage;
        GameSetup::gameLevel = each.level;
        GameSetup::gameMode = each.mode;
        GamePlay_Data::SetWave(each.wave);
        Object& enemy = AddEnemy(each.id);
        EXPECT_NEAR(Hp(enemy) / Record(each.id).maxHp, each.hp, 1e-4f);
        const float damage = enemy.Require<Base_Data>().currentData().As<AttackData>().damage;
        EXPECT_NEAR(damage / Record(each.id).damage, each.damage, 1e-4f);
        // Taken away without a kill, so that the next row starts with no enemy left over.
        enemy.Require<ObjectInit>().DestroyObject();
    }
}

TEST_F(EnemiesTest, EachLifeEndsExactlyOnce) {
    Object& escaping = AddEnemy(enemy1, 19);
    ASSERT_TRUE(WaitUntil([&] { return !escaping.activeSelf(); }, 3));
    // It has already escaped and cost a life. Killing it now must neither pay gold nor cost a
    // second one.
    Kill(escaping);
    EXPECT_EQ(GamePlay_Data::Healthy(), kLives - 1);
    EXPECT_EQ(GamePlay_Data::Gold(), 0);

    // Killed with the step that would take it home already counted.
    Object& stopped = AddEnemy(enemy2, 19);
    ASSERT_TRUE(WaitUntil([&] { return Motor(stopped).distanceExit() < 0.1f; }, 3));
    ASSERT_TRUE(stopped.activeSelf());
    Kill(stopped);

    Kill(AddEnemy(enemy3));  // before its first frame
    Wait(5);
    // Exactly zero: an enemy counted out twice would push this below zero.
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    EXPECT_EQ(GamePlay_Data::Healthy(), kLives - 1);
    // Two of the three pay, as the one that escaped earns nothing.
    EXPECT_EQ(GamePlay_Data::Gold(), Record(enemy2).price + Record(enemy3).price);
    EXPECT_EQ(QuestValue::countKillEnemies(), 2);
    EXPECT_EQ(CountShown("Enemy_enemy3"), 0);
}

TEST_F(EnemiesTest, GoldTalentsPayOnlyForTheirOwnSidesKills) {
    auto& tower = AddTower(TowerID::archer, {7, 0}).Tower()->Require<Tower_Attack>();
    const int price = Record(enemy7).price;
    const auto earned = [&](Component* taker) {
        // Starting from zero makes the result the pay of this one kill.
        GamePlay_Data::SetGold(0);
        Kill(AddEnemy(enemy7), taker);
        return GamePlay_Data::Gold();
    };
    Talent::AddTalent(TalentID::incease_rate_earn_gold_kill_enemies_hero);
    // The hero's talent is active, but a tower made the kill, so the plain price is paid.
    EXPECT_EQ(earned(&tower), price);

    const auto perKill = TalentID::incease_rate_earn_gold_kill_enemies_tower;
    Talent::AddTalent(perKill);
    // The bonus is a whole percentage of the price, rounded down, but at least 1. With a value of
    // 5 and a price of 10, 5 * 10 / 100 gives 0, and 1 is paid.
    const int withBonus = price + std::max(1, static_cast<int>(Talent::GetValue(perKill)) * price / 100);
    EXPECT_EQ(earned(&tower), withBonus);
    // A kill with no taker belongs to neither side and earns no bonus.
    EXPECT_EQ(earned(nullptr), price);

    const auto drop = TalentID::incease_rate_drop_gold_kill_enemies_tower;
    Talent::AddTalent(drop);
    // The drop comes by chance, so the best of five kills is compared. It adds to the bonus of the
    // talent before, which is still active.
    int best = 0;
    for (int i = 0; i < 5; ++i) best = std::max(best, earned(&tower));
    EXPECT_EQ(best, withBonus + static_cast<int>(Talent::GetValues(drop).at(1)));
}

TEST_F(EnemiesTest, ItStandsWhileHeldAndTurnsOnItsOwnSideWhileEnchanted) {
    Object& holder = AddDummy({7, 0});
    Object& enemy = AddEnemy(enemy7);
    auto& holders = enemy.Require<Enemy_WaitingAttack>();
    holders.AddTarget(holder);
    // The same holder is added twice on purpose. Adds are counted, so one removal still leaves the
    // enemy held and its speed at 0.
    holders.AddTarget(holder);
    holders.RemoveTarget(holder);
    EXPECT_EQ(Motor(enemy).speed(), 0);
    holders.RemoveTarget(holder);

    Object& friendBehind = AddStanding(enemy7, 7);
    const float whole = Hp(friendBehind);
    enemy.Require<IEnchanted>().Enchanted(6);
    // A negative speed walks it back up the road, to the friend it is about to hit.
    EXPECT_LT(Motor(enemy).speed(), 0);
    EXPECT_TRUE(WaitUntil([&] { return Hp(friendBehind) < whole; }, 5));
    EXPECT_TRUE(WaitUntil([&] { return Motor(enemy).speed() > 0; }, 8));
}

// Both pass close to the hero. The one he picks stops and takes him as its target, while the
// second keeps walking past 13 although he is within its reach on the way.
TEST_F(EnemiesTest, OnlyTheEnemyThatAHeroHasPickedFightsBack) {
    Object& hero = ResourcesData::GetHeroDatabase(HeroID::andor)->source->Instantiate(Vec2{0, -1});
    hero.Require<ObjectInit>().InitObject();
    const Object& picked = AddEnemy(enemy7);
    Wait(1);
    const Object& passing = AddEnemy(enemy2, 9);
    Wait(3);
    EXPECT_EQ(picked.Require<Base_Attack>().target(), &hero);
    EXPECT_LT(Motor(picked).distanceCurrent(), 10.5f);
    EXPECT_GT(Motor(passing).distanceCurrent(), 13);
}

TEST_F(EnemiesTest, EveryWalkerLandsItsBlowsAndNoFlyerStops) {
    for (const EnemyID id : AllMembers<EnemyID>()) {
        // A new arena per kind, or a survivor of the last round could hurt this victim.
        NewArena();
        Object& victim = AddDummy({0, -0.9f});
        AddEnemy(id);
        const bool hurt = WaitUntil([&] { return Hp(victim) < 1000; }, 2);
        // An equality, so it fails for a walker that never lands a blow and just as much for a
        // flyer that does.
        EXPECT_EQ(hurt, Record(id).movementType == MovementType::road) << Name(id);
    }
}

TEST_F(EnemiesTest, TheFallenNeitherWalkOnNorFinishASwingNorAreFoundAndRiseAgainFromThePool) {
    const auto found = [](const Object& enemy) {
        // Looks for the enemy's collider as a search by area would, and wants it exactly once:
        // missing and listed twice both fail.
        return std::ranges::count(Physics::OverlapCircle(enemy.position(), 0.1f),
                                  &enemy.Require<BoxCollider>()) == 1;
    };
    Object& victim = AddDummy({0, -0.9f});
    Object& enemy = AddEnemy(enemy1);
    ASSERT_TRUE(WaitUntil([&] { return enemy.Require<Base_Attack>().target() == &victim; }, 5));
    EXPECT_TRUE(found(enemy));
    // Struck down in the frame it chose its target, before the swing begins.
    Kill(enemy);
    EXPECT_FALSE(found(enemy));
    const Vec2 fallen = enemy.position();
    const float whole = Hp(victim);
    const BaseAnimate& animate = *enemy.GetInChildren<BaseAnimate>();
    // Runs the whole second, since the swing is expected not to come at any point in it.
    EXPECT_FALSE(WaitUntil([&] { return animate.IsAnimation("attack", Track::kAttack); }, 1));
    EXPECT_EQ(Motor(enemy).speedCurrent(), 0);
    EXPECT_EQ(enemy.position(), fallen);
    EXPECT_EQ(Hp(victim), whole);

    // The corpse has to leave the field before the pool can hand its object out again.
    ASSERT_TRUE(WaitUntil([&] { return !enemy.activeSelf(); }, 5));
    Object& again = AddEnemy(enemy1);
    ASSERT_EQ(&again, &enemy);
    // The collider that was switched off by the fall has to be found again in the new life.
    EXPECT_TRUE(found(enemy));
    EXPECT_TRUE(WaitUntil([&] { return Hp(victim) < whole; }, 5));
}

TEST_F(EnemiesTest, TheBanditsShieldTakesAFifthWithoutWeakeningTheHitForOthers) {
    Object& bandit = AddEnemy(enemy5, 0);
    const Damager hit{10};
    const auto taken = [&] {
        const float before = Hp(bandit);
        Hit(bandit, hit);
        return before - Hp(bandit);
    };
    // The hit that brings the shield up still lands in full.
    EXPECT_EQ(taken(), 10);
    Wait(1);
    EXPECT_EQ(taken(), 2);
    // A repeat of the same hit takes 2 again. Had the shield reduced the shared Damager itself,
    // the second would take a fifth of 2, or 0.4.
    EXPECT_EQ(taken(), 2);
    EXPECT_EQ(Motor(bandit).speed(), 0);
    Wait(9);
    // Ten seconds after the first hit the shield is down. This hit does not bring it back, as the
    // bandit is walking a second later.
    EXPECT_EQ(taken(), 10);
    Wait(1);
    EXPECT_GT(Motor(bandit).speed(), 0);
    Wait(9.5f);
    // At 20.5 seconds a hit raises the shield once more, so the pause between two shields is over
    // by then.
    taken();
    Wait(1);
    EXPECT_EQ(taken(), 2);
}

TEST_F(EnemiesTest, WhatADeathLeavesIsCountedBeforeTheWaveCanEnd) {
    const struct {
        EnemyID id;
        int children;
        bool pays;
    } cases[] = {{enemy6, 1, true},   {enemy11, 1, true}, {enemy12, 3, false}, {enemy14, 0, true},
                 {enemy18, 0, false}, {enemy20, 5, true}, {enemy26, 2, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(Name(each.id));
        NewArena();
        Kill(AddEnemy(each.id, 6));
        // With children expected, this wait has to run out: if the count touched zero even briefly
        // between the death and the spawning, the wave could end too early.
        EXPECT_EQ(WaitUntil([] { return GamePlay_Data::CountEnemies() == 0; }, 4), each.children == 0);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), each.children);
        EXPECT_EQ(std::ssize(Living()), each.children);
        // The children appear further along the road than the place where the parent fell.
        for (const Object* child : Living()) EXPECT_GT(Motor(*child).distanceCurrent(), 6);
        EXPECT_EQ(GamePlay_Data::Gold(), each.pays ? Record(each.id).price : 0);
    }
    // Not even the last row's kill, made after the final new arena, adds to the quest.
    EXPECT_EQ(QuestValue::countKillEnemies(), 0);
}

TEST_F(EnemiesTest, AGuardsDomeHidesItsFriendsWhileItStands) {
    Object& inside = AddStanding(enemy1, 10.5f);
    Object& outside = AddStanding(enemy1, 14);
    Kill(AddEnemy(enemy18));
    EXPECT_TRUE(WaitUntil([&] { return !IsVisible(inside); }, 4));
    EXPECT_TRUE(IsVisible(outside));
    // Together with the next wait this brackets the dome's life: it still hides at 9.8 seconds and
    // no longer does at 10.2.
    Wait(9.8f);
    EXPECT_FALSE(IsVisible(inside));
    Wait(0.4f);
    EXPECT_TRUE(IsVisible(inside));
}

TEST_F(EnemiesTest, ADomeHidesWhoeverWalksIntoItUntilTheyLeaveOrFall) {
    // Starts well before the dome and walks through it, so that one enemy shows both the entering
    // and the leaving.
    Object& walker = AddEnemy(enemy1, 5);
    Object& fallen = AddStanding(enemy1, 10.5f);
    Kill(AddEnemy(enemy18));
    ASSERT_TRUE(WaitUntil([&] { return !IsVisible(fallen); }, 4));
    EXPECT_TRUE(WaitUntil([&] { return !IsVisible(walker); }, 8)) << "walked in";
    EXPECT_TRUE(WaitUntil([&] { return IsVisible(walker); }, 8)) << "walked out";

    Kill(fallen);
    Step();
    EXPECT_FALSE(IsVisible(fallen)) << "the fallen stays as faded as it was";
    ASSERT_TRUE(WaitUntil([&] { return !fallen.activeSelf(); }, 5));
    // The pool returns the object that fell while faded, so its new life has to begin by making it
    // visible again.
    ASSERT_EQ(&AddEnemy(enemy1, 14), &fallen);
    EXPECT_TRUE(IsVisible(fallen));
}

TEST_F(EnemiesTest, BreakersAndBombsSilenceTheTowersInReach) {
    for (const EnemyID id : {enemy8, enemy14, enemy19}) {
        SCOPED_TRACE(Name(id));
        NewArena();
        const TowerPoint& near = AddTower(TowerID::archer, {1.5f, 0});
        const TowerPoint& far = AddTower(TowerID::archer, {5, 0});
        Object& enemy = AddEnemy(id);
        // This kind silences by its death, the other two while they live.
        if (id == enemy14) Kill(enemy);
        EXPECT_TRUE(WaitUntil([&] { return Silenced(near); }, 3));
        EXPECT_FALSE(Silenced(far));
        // A living breaker stands still while it does its work, and a dead one does not walk
        // either.
        EXPECT_EQ(Motor(enemy).speed(), 0);
        EXPECT_TRUE(WaitUntil([&] { return !Silenced(near); }, 11));
    }
}

TEST_F(EnemiesTest, HealersAndTheHeraldHelpOthersButNotThemselves) {
    for (const auto& [id, healed] : {std::pair{enemy15, 0.2f}, {enemy25, 0.4f}}) {
        NewArena();
        Object& healer = AddStanding(id);
        Object& patient = AddStanding(enemy7, 14);
        const float whole = Hp(patient);
        Hit(patient, {whole / 2});
        // The healer is hurt too, or a heal of itself would go unseen at full hit points.
        Hit(healer, {10});
        const float own = Hp(healer);
        ASSERT_TRUE(WaitUntil([&] { return Hp(patient) > whole / 2; }, 21));
        Wait(7);
        // Half remained after the hit, so a heal of 0.2 gives 0.7 of the whole. Seven seconds
        // after it began the total is still no higher.
        EXPECT_NEAR(Hp(patient) / whole, 0.5f + healed, 1e-4f);
        EXPECT_EQ(Hp(healer), own);
    }

    const auto& hearer = AddStanding(enemy1, 1.5f).Require<Base_Affect>();
    const auto& herald = AddStanding(enemy10, 0).Require<Base_Affect>();
    EXPECT_TRUE(WaitUntil([&] { return hearer.IsSpeedup(); }, 2));
    EXPECT_FALSE(herald.IsSpeedup());
}

TEST_F(EnemiesTest, SummonersBringTheirFollowersInAtTheRightPlaces) {
    const struct {
        EnemyID id;
        std::vector<float> distances;
    } cases[] = {
        {enemy16, {2}}, {enemy22, std::vector<float>(7, 12)}, {enemy27, {0}}, {enemy28, {5, 10, 15}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(Name(each.id));
        NewArena();
        AddStanding(each.id, 2);
        ASSERT_TRUE(WaitUntil([] { return GamePlay_Data::CountEnemies() > 1; }, 22));
        const auto living = Living();
        // Followers arrive together: the wait ends as soon as the count passes one, and by then
        // the full number has to be there.
        ASSERT_EQ(living.size(), each.distances.size() + 1);
        for (std::size_t i = 0; i < each.distances.size(); ++i) {
            // The summoner itself is first among the living, hence the offset of one. The
            // tolerance allows for a first step along the road.
            EXPECT_NEAR(Motor(*living[i + 1]).distanceCurrent(), each.distances[i], 0.1f);
        }
    }
}

TEST_F(EnemiesTest, MistasClawHitsFromAfarUnlessSheDiesFirst) {
    for (const bool dies : {false, true}) {
        NewArena();
        Object& victim = AddDummy({7, 0});
        Object& mista = AddStanding(enemy22);
        ASSERT_TRUE(WaitUntil([&] { return CountShown("Hand") == 1; }, 2));
        if (dies) Kill(mista);
        Wait(2);
        // The claw takes three times the recorded damage, and nothing at all if she falls while it
        // is on its way.
        EXPECT_EQ(Hp(victim), dies ? 1000 : 1000 - 3 * Record(enemy22).damage);
        // The hand has to go in either case, and not stay behind when its owner dies.
        EXPECT_EQ(CountShown("Hand"), 0);
    }
}

TEST_F(EnemiesTest, TheGolemRisesOnItsWaveAttacksAndStopsEveryoneAsItFalls) {
    Object& sleeper = AddGolem(scene(), {0, 5}, 2);
    const TowerPoint& tower = AddTower(TowerID::archer, {7, 7});
    Object& victim = AddDummy({-7, 7});
    Object& zone = RaiseGolem();
    // The sleeper belongs to wave 2, so the event that raised the golem of wave 1 leaves it alone.
    EXPECT_FALSE(sleeper.activeSelf());
    EXPECT_TRUE(WaitUntil([&] { return Silenced(tower) && Hp(victim) < 1000; }, 4));

    const auto& near = AddDummy({0, -4}).Require<Base_Affect>();
    EXPECT_TRUE(WaitUntil([&] { return near.IsStun(); }, 90));

    const Enemy_Motor& walker = Motor(AddEnemy(enemy1, 0));
    // Hitting a zone hurts the golem as a whole. The walker then stands for about six seconds:
    // still at 5.9, moving at 6.1.
    Kill(zone);
    Wait(5.9f);
    EXPECT_EQ(walker.speed(), 0);
    Wait(0.2f);
    EXPECT_GT(walker.speed(), 0);
    // The walker alone is left, so the fallen golem is out of the count.
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
}

/// A tower kind at its highest rank, which has every perk.
class TowerAgainstEnemiesTest : public EnemiesTest, public testing::WithParamInterface<TowerID> {
protected:
    /// A new and a fully grown tower, either side of the road.
    void BuildTowers() {
        NewArena();
        // Whatever gets past the towers costs lives, and this many last through the long waits.
        GamePlay_Data::SetHealthy(1000);
        // Set before the towers are added, so that both are built at this rank.
        ResourcesData::GetTowerDatabase(GetParam())->SetRank(TowerDatabase::rankMax());
        AddTower(GetParam(), {-1.3f, -1});
        const TowerPoint& grown = AddTower(GetParam(), {1.3f, -1});
        while (!grown.data()->IsMaxLevel()) grown.Upgrade();
        Time::SetScale(2);
    }
};

TEST_P(TowerAgainstEnemiesTest, EveryWaveEndsWithALiveCountOfExactlyZero) {
    for (const EnemyID id : AllMembers<EnemyID>()) {
        SCOPED_TRACE(Name(id));
        BuildTowers();
        // The strongest would outlast any tower, and it is the killing that goes wrong.
        for (const float distance : {9.0f, 8.0f, 7.0f})
            AddEnemy(id, distance).Require<Base_Data>().SetHpCurrent(150);
        const auto hurt = [&] {
            // Fewer than three with their 150 points intact means that one was hurt or is gone
            // already.
            return std::ranges::count_if(Living(id), [](Object* each) { return Hp(*each) >= 150; }) < 3;
        };
        if (Record(id).movementType == MovementType::road) {
            EXPECT_TRUE(WaitUntil(hurt, 10));
        }

        const auto over = [&] {
            // Accepts a count below zero as well, so that a wave counted out too often ends the
            // wait at once and fails the exact check afterwards, instead of running into the time
            // limit.
            return GamePlay_Data::CountEnemies() <= 0 && CountShown("Enemy_enemy27") == 0;
        };
        EXPECT_TRUE(WaitUntil(over, 120));
        // Gives late arrivals three seconds to show up. If the count has risen again, the second
        // wait sees that wave out too.
        Wait(3);
        EXPECT_TRUE(WaitUntil(over, 30));
        EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
        EXPECT_TRUE(Living().empty());
    }
}

TEST_P(TowerAgainstEnemiesTest, TheGolemCanBeHurtAndKilled) {
    BuildTowers();
    Object& zone = RaiseGolem();
    const float whole = Hp(zone);
    EXPECT_TRUE(WaitUntil([&] { return Hp(zone) < whole; }, 30));
    Wait(10);
    // The towers have shown that they can hurt it, so their next hit may finish it without wearing
    // down all its points.
    zone.GetInParent<Base_Data>()->SetHpCurrent(1);
    EXPECT_TRUE(WaitUntil([&] { return Hp(zone) == 0; }, 30));
    Wait(5);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

// Names each run after its tower. The test framework accepts only letters, digits and underscores
// here, and no name twice.
INSTANTIATE_TEST_SUITE_P(All, TowerAgainstEnemiesTest,
                         testing::Values(TowerID::archer, TowerID::cannon, TowerID::dynamite, TowerID::fire,
                                         TowerID::freeze, TowerID::pollute, TowerID::trap, TowerID::trooper,
                                         TowerID::wizard),
                         [](const auto& test) { return std::string(Name(test.param)); });

}  // namespace
}  // namespace hk
