/*
 * Plays each hero against training posts that record the hits they take, so a skill can be
 * recognised by the damage it leaves. A test adds a hero, places posts inside and just outside the
 * expected reach, casts or waits, and counts. The first group runs for each playable hero and the
 * rest cover one hero's skills or the rules they share. Skills that come by chance are awaited
 * with a long limit instead of a fixed time.
 */
#include <algorithm>

#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/combat/allies/evolution.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/core/target_catcher.h"
#include "game/combat/heroes/farios.h"
#include "game/combat/heroes/hero_hell_fire.h"
#include "game/combat/heroes/hero_skill.h"
#include "game/combat/heroes/skill_markers.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "support/ally_test.h"

namespace hk {
namespace {

// Close enough for a hero at the origin to fight without walking; also used as an offset from
// where a hero stands.
constexpr Vec2 kAtHand{0, -0.8f};

class Heroes : public AllyTest {
protected:
    // Ask for a hero's own record type to reach the fields of its skills; the type has to match
    // the hero.
    template <class Record = HeroData>
    static const Record& StatsOf(const Object& hero) {
        return hero.Require<Hero_Data>().stats<Record>();
    }

    /// Drops the hero's own marker there, as the player would.
    void Cast(Object& hero, Vec2 point) {
        auto& marker =
            PoolingManager::Take<HeroSkillObject>(*hero.Require<Hero_Data>().database->skillSource);
        // The callback is how a marker reports that its charge is spent, so an aborted cast can be
        // told from a finished one.
        marker.Setup(hero, [this] { ++chargesSpent; });
        marker.OnDrag(point);
        marker.OnDrop(point);
    }

    /// For what happens by chance.
    bool Eventually(const std::function<bool()>& holds) { return WaitUntil(holds, 120); }

    static const Base_Affect& AffectOf(const Component& unit) { return unit.Require<Base_Affect>(); }

    int chargesSpent = 0;
};

class EveryHero : public Heroes, public testing::WithParamInterface<HeroID> {};

INSTANTIATE_TEST_SUITE_P(Playable, EveryHero,
                         testing::Values(HeroID::andor, HeroID::farios, HeroID::voka, HeroID::wukong,
                                         HeroID::arine, HeroID::xRay),
                         [](const auto& each) { return std::string(Name(each.param)); });

TEST_P(EveryHero, StrikesOncePerPeriodAndOnlyItsTargetAtLevelOne) {
    Object& hero = AddHero(GetParam());
    TrainingPost& target = AddPost({0, -1.5f});
    TrainingPost& bystander = AddPost({0.3f, -1.7f});
    Wait(20 * StatsOf(hero).timeAttack);
    // Twenty periods give 19 hits, give or take one, as the first may be late and the last may
    // still be on its way.
    EXPECT_NEAR(static_cast<double>(target.hits.size()), 19, 1);
    // Plain hits and doubled critical ones together have to explain them all.
    EXPECT_EQ(target.Count(StatsOf(hero).damage) + target.Count(2 * StatsOf(hero).damage),
              target.hits.size());
    // It stands about 0.36 from the target, so a blow with any spread would have caught it.
    EXPECT_TRUE(bystander.hits.empty());
}

TEST_P(EveryHero, StandsWhileCastingAndSpendsOneCharge) {
    Object& hero = AddHero(GetParam());
    Cast(hero, {0, 5});
    // Ordered while the cast runs. The hero stays put at 0.4 seconds and walks only afterwards, so
    // the order is kept and not lost.
    hero.Require<Ally_Motor>().ForceMove({-4, 0});
    Wait(0.4f);
    EXPECT_EQ(hero.position(), Vec2(0, 0));
    Wait(3);
    EXPECT_NE(hero.position(), Vec2(0, 0));
    EXPECT_EQ(chargesSpent, 1);
}

TEST_P(EveryHero, ACastCutShortByAFallHasNoEffect) {
    Object& hero = AddHero(GetParam());
    TrainingPost& post = AddPost({0, 6});
    Cast(hero, post.position());
    Kill(hero);
    // Long enough for anything that was already on its way to arrive.
    Wait(40);
    EXPECT_TRUE(post.hits.empty());
    // X-Ray spends his charge as soon as the cast begins; the others keep theirs when they fall
    // too early.
    EXPECT_EQ(chargesSpent, GetParam() == HeroID::xRay ? 1 : 0);
}

TEST_P(EveryHero, ItsSummonedCopyCastsByItselfAndLeavesNothingBehind) {
    const HeroDatabase& entry = *ResourcesData::GetHeroDatabase(GetParam());
    // A hero without a copy has nothing to check and passes.
    if (!entry.sourceAuto) return;
    entry.SetLevel(10);
    TrainingPost& post = AddPost({0, 7});
    Object& copy = Summon(entry.sourceAuto.name);
    Wait(3);
    EXPECT_FALSE(post.hits.empty());

    Kill(copy);
    Wait(40);
    // Unlike a hero, the copy does not revive, and a pet it may have brought is gone as well.
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(All("Ally_orson").empty());
}

TEST_F(Heroes, WalkRoundObstacles) {
    Object& hero = AddHero(HeroID::andor, 1, {2, 0});
    hero.Require<Ally_Motor>().ForceMove({7, 0});
    for (int frame = 0; frame < 4 * Time::kFramesPerSecond; ++frame) {
        Step();
        // The block lies across the straight line from 2 to 7, so he has to go round it. Checked
        // in each frame, since a short cut through it would not show at the end.
        ASSERT_FALSE(Rect({4, -1}, {5, 1}).Contains(hero.position()));
    }
    EXPECT_LT(Distance(hero.position(), {7, 0}), 0.32f);
}

TEST_F(Heroes, OnlyALongRangedHeroGoesAfterTheTappedEnemy) {
    Object& farios = AddHero(HeroID::farios);
    Object& andor = AddHero(HeroID::andor);
    TrainingPost& far = AddPost({0, 8});
    // Sets the selection directly, as a tap on the enemy would.
    TargetSelected::target = far.object();
    Wait(5);
    EXPECT_FALSE(far.hits.empty());
    EXPECT_GT(farios.position().y, 4);
    EXPECT_EQ(andor.position(), Vec2(0, 0));
}

TEST_F(Heroes, TalentsRaiseDamageCritsAndHitPoints) {
    Object& hero = AddHero(HeroID::andor);
    Step();
    // The 100 points lost here are missing from the value expected below: raising the maximum also
    // fills the hero up.
    Hit(hero, {100});
    using enum TalentID;
    for (const TalentID id :
         {increase_percentage_hp_hero, increase_percentage_hp_hero, increase_percentage_damage_hero}) {
        Talent::AddTalent(id);
    }
    auto& attack = hero.Require<Hero_Attack>();
    EXPECT_FLOAT_EQ(Hp(hero),
                    StatsOf(hero).maxHp * (1 + Talent::GetValue(increase_percentage_hp_hero) / 100));
    EXPECT_FLOAT_EQ(attack.damager().damage,
                    StatsOf(hero).damage * (1 + Talent::GetValue(increase_percentage_damage_hero) / 100));
    EXPECT_EQ(attack.rateCrit(), 0);

    Talent::AddTalent(incease_rate_crital_hero);
    // The crit talent brings a flat 70 besides its own value, so a value of 5 would give 75.
    EXPECT_EQ(attack.rateCrit(), Talent::GetValue(incease_rate_crital_hero) + 70);

    // Talents last for one battle and must not reach the next scene.
    ChangeScene();
    EXPECT_TRUE(Talent::talentIDs().empty());
}

TEST_F(Heroes, AKillByTheirOwnHandPaysTheGoldTalent) {
    Talent::AddTalent(TalentID::incease_rate_earn_gold_kill_enemies_hero);
    AddHero(HeroID::andor, 1, {0.5f, -1});
    const Object& raider = AddEnemy(EnemyID::enemy1);
    ASSERT_TRUE(Eventually([&] { return Hp(raider) == 0; }));
    EXPECT_GT(GamePlay_Data::Gold(), raider.Require<Base_Data>().currentData().As<EnemyData>().price);
}

TEST_F(Heroes, HellFireQuadruplesQuintuplesAndProtectsUntilItsLastBoostEnds) {
    Object& hero = AddHero(HeroID::andor);
    TrainingPost& post = AddPost(kAtHand);
    auto& hellFire = hero.Require<Hero_HellFire>();
    hellFire.HellFire(2);
    Wait(1);
    // The first boost would end at 2 seconds, this one at 4. The blow at 3.9 therefore still finds
    // him protected, and 0.2 later all is over.
    hellFire.HellFire(3);
    Wait(2.9f);
    Kill(hero);
    EXPECT_EQ(Hp(hero), StatsOf(hero).maxHp);
    EXPECT_GE(post.Count(4 * StatsOf(hero).damage), 17);
    ASSERT_NE(hero.Find("HeroHellFire"), nullptr);

    Wait(0.2f);
    EXPECT_FALSE(hellFire.IsHellFire());
    EXPECT_EQ(hero.Find("HeroHellFire"), nullptr);

    hellFire.HellFire(100);
    // The protection stops damage but not a direct knock-down, and the fall ends the boost long
    // before its 100 seconds are up.
    hero.Require<Base_TakeDamager>().KnockDown();
    Wait(kDying);
    EXPECT_FALSE(hellFire.IsHellFire());
}

TEST_F(Heroes, ReviveAfterTheirTimeOrWithTheNextWaveOrAtOnceWithEnoughTalents) {
    Object& hero = AddHero(HeroID::andor, 1, {1, 2});
    const auto fall = [&] {
        Kill(hero);
        Wait(kDying);
    };
    fall();
    Wait(StatsOf(hero).timeReborn - 0.5f);
    EXPECT_FALSE(hero.activeSelf());
    Wait(0.5f);
    EXPECT_EQ(Hp(hero), StatsOf(hero).maxHp);
    EXPECT_EQ(hero.position(), Vec2(1, 2));

    fall();
    // The next wave brings a fallen hero back at once, without waiting for his time.
    GamePlay_Data::SetWave(2);
    EXPECT_TRUE(hero.activeSelf());
    Hit(hero, {10});
    GamePlay_Data::SetWave(3);
    // A new wave does nothing for a hero who is standing: the 10 points stay lost.
    EXPECT_EQ(Hp(hero), StatsOf(hero).maxHp - 10);

    // At 100 percent nothing of the revival time is left, so he is fighting again within a second.
    constexpr auto kTalent = TalentID::reduce_percentage_revival_time_hero;
    while (Talent::GetValue(kTalent) < 100) Talent::AddTalent(kTalent);
    fall();
    TrainingPost& post = AddPost({1, 3});
    Wait(1);
    EXPECT_FALSE(post.hits.empty());
}

TEST_F(Heroes, AndorWalksIntoRangeAndHisBoomerangHitsOnBothLegs) {
    Object& andor = AddHero(HeroID::andor, 1, {0, -9});
    TrainingPost& onTheWay = AddPost({0, 2});
    TrainingPost& aside = AddPost({3, 2});
    Cast(andor, {0, 6});
    Wait(8);
    // He stops as soon as the mark is in range: from -4 to 6 is ten units.
    EXPECT_NEAR(andor.position().y, -4, 0.32f);
    // One hit on the way out and one on the way back.
    EXPECT_EQ(onTheWay.Count(StatsOf<AndorData>(andor).damageMainSkill), 2);
    EXPECT_TRUE(aside.hits.empty());
    EXPECT_TRUE(All("Bumerang").empty());
}

TEST_F(Heroes, AndorSweepsSmitesAndShieldsTheWholeField) {
    Object& andor = AddHero(HeroID::andor, 30);
    const auto& stats = StatsOf<AndorData>(andor);
    AddPost(kAtHand);
    TrainingPost& behind = AddPost({0, 0.9f});
    TrainingPost& beyond = AddPost({0, -1.5f});
    const auto& farAlly = Summon("Ally_orson", {-7, 10}).Require<Base_Affect>();
    // The shield must still be missing when its reload time has just passed, and reach even a
    // distant ally within the next second.
    Wait(stats.timeReloadIntrinsic1);
    EXPECT_FALSE(farAlly.IsShield());
    Wait(1);
    EXPECT_TRUE(farAlly.IsShield());

    ASSERT_TRUE(Eventually([&] { return !behind.hits.empty() && !beyond.hits.empty(); }));
    // No other hit reached this post, so the sweep alone covers what is behind him. The smite is
    // told apart below by its own ratio.
    EXPECT_EQ(behind.Count(stats.damage * stats.ratioDamageIntrinsic2), behind.hits.size());
    EXPECT_EQ(beyond.Count(stats.damage * stats.ratioDamageIntrinsic3), beyond.hits.size());
}

TEST_F(Heroes, ArinesBurstEnchantsAndHastensFriendsAndThoseItTurns) {
    Object& arine = AddHero(HeroID::arine, 10);
    const auto& stats = StatsOf<ArineData>(arine);
    TrainingPost& turned = AddPost({1.5f, 8});
    TrainingPost& immune = AddPost({1.5f, 8.5f});
    // One that cannot be turned takes the damage instead, and gets no haste.
    immune.Require<Base_Affect>().canEnchanted = false;
    const auto& soldier = Summon("Ally_soldier", {-1.5f, 8}).Require<Base_Affect>();
    Cast(arine, {0, 8});
    Wait(1);
    EXPECT_TRUE(AffectOf(turned).IsEnchanted());
    // Those she turns and those who were friends already are hastened by different amounts.
    EXPECT_EQ(AffectOf(turned).intensityAttackSpeedup(), stats.intensitySpeedIntrinsic2);
    EXPECT_EQ(soldier.intensityAttackSpeedup(), stats.intensitySpeedIntrinsic1);
    EXPECT_EQ(immune.Count(stats.damageMainSkill), 1);
    EXPECT_EQ(AffectOf(immune).intensityAttackSpeedup(), 1);
}

TEST_F(Heroes, FariossFalconDamagesAndStunsAnArea) {
    Object& farios = AddHero(HeroID::farios);
    TrainingPost& flyer = AddPost({1.5f, 8}, MovementType::air);
    TrainingPost& outside = AddPost({2.5f, 8});
    Cast(farios, {0, 8});
    Wait(2);
    // The area reaches 1.5 from the mark but not 2.5, and flyers are caught too.
    EXPECT_EQ(flyer.Count(StatsOf<FariosData>(farios).damageMainSkill), 1);
    EXPECT_TRUE(AffectOf(flyer).IsStun());
    EXPECT_TRUE(outside.hits.empty());
}

TEST_F(Heroes, FariosStunsAndSpreadsHisArrowsOnlyInRapidFire) {
    const auto& farios = AddHero(HeroID::farios, 30).Require<Base_Affect>();
    TrainingPost& target = AddPost({0, 2});
    TrainingPost& second = AddPost({0, -2.3f});
    TrainingPost& third = AddPost({-2.6f, 0});
    ASSERT_TRUE(Eventually([&] { return farios.intensityAttackSpeedup() > 1; }));
    EXPECT_TRUE(second.hits.empty());
    Wait(1);
    // Five hits in a second on a post that had none before: his arrows spread only while the
    // speed-up lasts. The third, at 2.6 instead of 2.3, is spared even then.
    EXPECT_GE(second.hits.size(), 5U);
    EXPECT_TRUE(third.hits.empty());
    EXPECT_TRUE(Eventually([&] { return AffectOf(target).IsStun(); }));
}

TEST_F(Heroes, FariosStabsWhatComesTooCloseWithoutLoosingAnArrow) {
    const auto& farios = AddHero(HeroID::farios, 30).Require<Farios_Attack>();
    const auto& bow = *farios.object().GetInChildren<BaseAnimate>();
    TrainingPost& close = AddPost({0, -0.95f});
    for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
        Step();
        // Checked in each frame, as a single arrow could fly and vanish between two looks.
        ASSERT_FALSE(bow.IsAnimation(farios.stateAttackRange, Track::kAttack));
        ASSERT_TRUE(All("ArrowFarios").empty());
    }
    EXPECT_FALSE(close.hits.empty());
}

TEST_F(Heroes, FariossRapidFireWaitsForOtherSpeedUpsToEnd) {
    auto& farios = AddHero(HeroID::farios, 30).Require<Base_Affect>();
    AddPost({0, 2});
    constexpr float kHaste = 2;
    farios.AttackSpeedup(kHaste, 30);
    for (int frame = 0; frame < 20 * Time::kFramesPerSecond; ++frame) {
        Step();
        // For 20 of the 30 seconds the given haste has to stay untouched. Rapid fire would show as
        // a higher value, and does so once the haste has run out.
        ASSERT_EQ(farios.intensityAttackSpeedup(), kHaste);
    }
    EXPECT_TRUE(Eventually([&] { return farios.intensityAttackSpeedup() > kHaste; }));
}

TEST_F(Heroes, EachOfVokasSlashesHitsOnce) {
    Object& voka = AddHero(HeroID::voka);
    const auto& stats = StatsOf<VokaData>(voka);
    TrainingPost& post = AddPost({0.8f, 7});
    Cast(voka, {0, 3});
    Wait(3);
    // As many hits as there are waves, so no slash strikes the post twice.
    EXPECT_EQ(post.Count(stats.damageMainSkill), stats.countWave);
    EXPECT_EQ(voka.Require<Hero_Attack>().rateCrit(), stats.rateCitIntrinsic2);
    EXPECT_TRUE(All("Ally_orson").empty());
}

TEST_F(Heroes, VokasPetFollowsHimAndHisWhirlStuns) {
    Object& voka = AddHero(HeroID::voka, 30, {-3, 0});
    Step();
    voka.Require<Ally_Motor>().ForceMove({0, 0});
    Wait(3);
    ASSERT_EQ(All("Ally_orson").size(), 1U);
    EXPECT_LT(Distance(All("Ally_orson")[0]->position(), {1, -0.3f}), 0.32f);

    AddPost(voka.position() + kAtHand);
    // On the far side of him from the post he fights, so that only an all-round blow can reach it.
    TrainingPost& behind = AddPost(voka.position() - 1.2f * kAtHand);
    EXPECT_TRUE(Eventually([&] { return AffectOf(behind).IsStun(); }));
}

TEST_F(Heroes, WukongLeapsToTheNearestWalkablePointAndStuns) {
    Object& wukong = AddHero(HeroID::wukong, 1, {-6, 0});
    TrainingPost& post = AddPost({3, 1});
    Cast(wukong, {4.2f, 0});
    Wait(1);
    // The mark lies inside the block that starts at 4, so he is sent to 3.89 just before it. His
    // place is exact, while his position may shift as he fights.
    EXPECT_LT(Distance(wukong.Require<Ally_Attack>().posStand(), {3.89f, 0}), 0.01f);
    EXPECT_LT(Distance(wukong.position(), {3.89f, 0}), 0.5f);
    EXPECT_EQ(post.Count(StatsOf<WukongData>(wukong).damageMainSkill), 1);
    EXPECT_TRUE(AffectOf(post).IsStun());
}

TEST_F(Heroes, WukongSlamsWhirlsAndCallsThreeClonesThatLeave) {
    Object& wukong = AddHero(HeroID::wukong, 30);
    const auto& stats = StatsOf<WukongData>(wukong);
    TrainingPost& post = AddPost(kAtHand);
    EXPECT_TRUE(Eventually([&] { return post.Count(stats.damage * stats.ratioDamageIntrinsic1) > 0; }));
    EXPECT_TRUE(Eventually([&] { return post.Count(stats.damage * stats.ratioDamageIntrinsic2) > 0; }));
    ASSERT_TRUE(Eventually([&] { return !All("WukongClone").empty(); }));
    // They come three at a time, and more than one call may be on the field.
    EXPECT_EQ(All("WukongClone").size() % 3, 0U);
    Kill(post.object());
    EXPECT_TRUE(Eventually([&] { return All("WukongClone").empty(); }));
}

TEST_F(Heroes, XRaysClonesMoveAsOneCloseRanksAndLastLongerAtLevelTen) {
    Object& xRay = AddHero(HeroID::xRay, 10);
    const auto& stats = StatsOf<XRayData>(xRay);
    Cast(xRay, {0, 5});
    Wait(1);
    const std::vector<Object*> clones = All("XRayClone");
    ASSERT_EQ(clones.size(), 3U);

    Kill(*clones[0]);
    Wait(kDying);
    clones[2]->Require<XRayCloneGetMovement>().group->Move({-3, 5});
    // The fallen clone held the first place, and the next one moves up into it instead of leaving
    // a gap.
    EXPECT_EQ(clones[1]->Require<Ally_Attack>().posStand(), Vec2(-3, 5) + Squad::kOffsets[0]);

    // Takes the time since the cast to exactly the two durations added: 1 + kDying has passed
    // already. The clones still stand then and are gone a second later.
    Wait(stats.timeMainSkill + stats.timeAdditionIntrinsic2 - kDying - 1);
    EXPECT_GT(Hp(*clones[1]), 0);
    Wait(1);
    EXPECT_EQ(Hp(*clones[1]), 0);
}

TEST_F(Heroes, XRayCopiesAnotherUnlockedHeroAtLevelThirty) {
    Cast(AddHero(HeroID::xRay, 30), {0, 5});
    Wait(1);
    EXPECT_EQ(All("HeroAuto_andor").size(), 1U);
    EXPECT_TRUE(All("XRayClone").empty());
}

TEST_F(Heroes, XRayFallsBackOnClonesWhenNoHeroCanBeCopied) {
    // Every player owns Andor, so only a catalogue without his copy leaves nobody.
    TemplateName& andorsCopy =
        const_cast<HeroDatabase*>(ResourcesData::GetHeroDatabase(HeroID::andor))->sourceAuto;
    // The catalogue entry is shared, so the copy's name is kept aside and put back as soon as the
    // cast is through.
    const TemplateName kept = std::exchange(andorsCopy, {});
    Cast(AddHero(HeroID::xRay, 30), {0, 5});
    Wait(1);
    andorsCopy = kept;
    EXPECT_EQ(All("XRayClone").size(), 3U);
}

TEST_F(Heroes, XRayEvolvesToDoubleDamageAndNoFurther) {
    Object& xRay = AddHero(HeroID::xRay, 3);
    TrainingPost& post = AddPost(kAtHand);
    auto& evolution = xRay.Require<Ally_Evolution>();
    ASSERT_TRUE(Eventually([&] { return evolution.IsEvolutuion(); }));
    // He has evolved already. A second call must not double again, so the damage stays at 2 times
    // and not 4.
    evolution.Evolution(1);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(post.hits.back().damage, 2 * StatsOf(xRay).damage);
    Wait(1);
    EXPECT_FLOAT_EQ(xRay.transform().scale().x, 1.4f);

    Kill(xRay);
    Wait(kDying);
    // The larger size belongs to the evolution and ends with his fall.
    EXPECT_FLOAT_EQ(xRay.transform().scale().x, 1);
}

}  // namespace
}  // namespace hk
