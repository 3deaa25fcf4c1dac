/*
 * Plays out the life of allies: holding and striking targets, obeying orders, healing, dying,
 * revival and reuse from the pool. Training posts stand in for enemies and record their hits and
 * whether they are held. An ally takes hold of a target before it walks up to strike, and an order
 * must break that hold at once. Later tests cover how supports scale with the battle and how
 * particular allies attack.
 */
#include "game/battle/state/battle_data.h"
#include "game/combat/allies/ally_kinds.h"
#include "game/combat/allies/ally_motor.h"
#include "game/foundation/state/game_setup.h"
#include "support/ally_test.h"

namespace hk {
namespace {

using Allies = AllyTest;

TEST_F(Allies, AMeleeAllyHoldsItsTargetWalksUpToItAndReturns) {
    Object& soldier = Summon("Ally_soldier");
    TrainingPost& post = AddPost({1.9f, 0});
    Step(3);
    // The post is held after three frames, while the soldier is still too far away to have struck
    // it.
    EXPECT_TRUE(post.held());
    EXPECT_TRUE(post.hits.empty());

    Wait(3);
    EXPECT_LT(Distance(soldier.position(), post.position()), 1.05f);
    EXPECT_GE(post.hits.size(), 2U);

    Kill(post.object());
    Wait(3);
    EXPECT_FALSE(post.held());
    // With its target dead, the soldier goes back to where it was summoned, give or take the slack
    // of a walk.
    EXPECT_LT(Length(soldier.position()), 0.32f);
}

TEST_F(Allies, AnOrderHoldsWhicheverFrameOfAnAttackItComesIn) {
    TrainingPost& post = AddPost({0.7f, 0});
    // Shifting the order by one frame at a time, from 55 to 69, makes it fall at different moments
    // of an attack.
    for (int frames = 55; frames < 70; ++frames) {
        Object& soldier = Summon("Ally_soldier");
        Step(frames);
        soldier.Require<Ally_Motor>().ForceMove({-4, 0});
        // No frame has passed since the order, so the hold must be dropped inside ForceMove
        // itself.
        EXPECT_FALSE(post.held());
        Wait(3);
        EXPECT_LT(Distance(soldier.position(), {-4, 0}), 0.32f) << frames;
        // The old soldier has to go before the next round, or it could hold the post itself.
        soldier.Require<ObjectInit>().DestroyObject();
    }
}

TEST_F(Allies, AnOrderToWhereItStandsIsAnsweredOnce) {
    auto& motor = Summon("Ally_soldier").Require<Ally_Motor>();
    // These distances run from no move at all to a short walk; each must report its arrival once,
    // neither never nor twice.
    for (const float nudge : {0.0f, 1e-6f, 0.01f, 0.1f, 0.5f}) {
        int arrivals = 0;
        motor.ForceMove({nudge, 0}, [&arrivals](bool) { ++arrivals; });
        Wait(1);
        EXPECT_EQ(arrivals, 1) << nudge;
    }
}

TEST_F(Allies, AReusedAllyHasForgottenItsWalk) {
    Object& soldier = Summon("Ally_soldier");
    bool arrived = false;
    soldier.Require<Ally_Motor>().ForceMove({0, 9}, [&arrived](bool) { arrived = true; });
    Wait(1);
    Kill(soldier);
    Wait(kDying);

    // The same object must come back from the pool, otherwise the checks below would prove nothing
    // about reuse.
    ASSERT_EQ(&Summon("Ally_soldier", {-2, 8}), &soldier);
    Wait(3);
    // Exact equality is meant: if the walk towards (0, 9) were still going on, the ally would have
    // drifted.
    EXPECT_EQ(soldier.position(), Vec2(-2, 8));
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(soldier.GetInChildren<BaseAnimate>()->IsAnimation("die", Track::kAllyDeath));
}

TEST_F(Allies, AnAllyAwaitingRevivalIsNotHandedOutAndComesBackWhereItFell) {
    Object& pet = Summon("Ally_orson", {2, 3});
    Kill(pet);
    Wait(kDying);
    ASSERT_FALSE(pet.activeSelf());
    // While the pet is inactive and waiting to revive, the pool must supply another object.
    EXPECT_NE(&Summon("Ally_orson"), &pet);

    Wait(15);
    EXPECT_TRUE(pet.activeSelf());
    EXPECT_EQ(Hp(pet), pet.Require<Base_Data>().hpMax());
    EXPECT_EQ(pet.position(), Vec2(2, 3));
    EXPECT_TRUE(All("AllyReborner").empty());
}

TEST_F(Allies, HealingBeginsFiveSecondsAfterTheLastHit) {
    Object& soldier = Summon("Ally_soldier");
    const float full = Hp(soldier);
    Hit(soldier, {50});
    Wait(4);
    Hit(soldier, {50});
    // The second hit starts the wait again: 8.9 seconds after the first hit, but only 4.9 after
    // the second, nothing has healed yet.
    Wait(4.9f);
    EXPECT_FLOAT_EQ(Hp(soldier), full - 100);
    Wait(1.2f);
    // By 6.1 seconds after the last hit two ticks have come, each restoring 2% of full health.
    EXPECT_FLOAT_EQ(Hp(soldier), full - 100 + 2 * 0.02f * full);
}

TEST_F(Allies, SupportsGrowWithTheBattleAndLeaveInTime) {
    struct Case {
        int stage, wave;
        GameLevel level;
        GameMode mode;
        float hp, damage;
    };
    // Health and damage are multiples of the ally's base data. Between tournament waves 6 and 7,
    // health goes from 4.8 to 5.2 * 2.4 = 12.48 times the base, while damage stays at 6.6.
    for (const Case& each : {Case{8, 10, GameLevel::veryHard, GameMode::normal, 10.8f, 14.06f},
                             Case{6, 6, GameLevel::normal, GameMode::tournament, 4.8f, 6.6f},
                             Case{6, 7, GameLevel::normal, GameMode::tournament, 5.2f * 2.4f, 6.6f},
                             Case{2, 0, GameLevel::normal, GameMode::normal, 1.2f, 1.2f}}) {
        GameSetup::stageSelected = each.stage;
        GameSetup::gameLevel = each.level;
        GameSetup::gameMode = each.mode;
        GamePlay_Data::SetWave(each.wave);
        const auto& data = Summon("Ally_hadad").Require<Base_Data>();
        EXPECT_NEAR(data.hpCurrent() / data.data->maxHp, each.hp, 1e-3f);
        EXPECT_NEAR(data.currentData().As<AttackData>().damage / data.data->As<AttackData>().damage,
                    each.damage, 1e-3f);
        // A support must still live after 49 seconds and be gone by 50 plus the time it takes to
        // die.
        Wait(49);
        EXPECT_TRUE(data.isLife());
        Wait(1 + kDying);
        EXPECT_FALSE(data.object().activeSelf());
    }
}

TEST_F(Allies, HadadStrikesTheFiveNearest) {
    Summon("Ally_hadad");
    std::vector<TrainingPost*> posts;
    // The posts stand at 1.2, 1.4 and so on up to 2.4, so the five nearest end at 2.0.
    for (int i = 0; i < 7; ++i) posts.push_back(&AddPost({0, 1.2f + 0.2f * static_cast<float>(i)}));
    Wait(1.2f);
    for (std::size_t i = 0; i < posts.size(); ++i) EXPECT_EQ(posts[i]->hits.size(), i < 5 ? 1U : 0U) << i;
    EXPECT_TRUE(All("Lightning").empty());
}

TEST_F(Allies, BeanShootsFlyersWithoutHoldingThem) {
    Object& bean = Summon("Ally_bean");
    // The post counts as a flyer, so it takes hits without being held, and Bean shoots from where
    // it stands.
    TrainingPost& bat = AddPost({0, 3}, MovementType::air);
    Wait(2);
    EXPECT_GE(bat.hits.size(), 3U);
    EXPECT_FALSE(bat.held());
    EXPECT_EQ(bean.position(), Vec2(0, 0));
}

TEST_F(Allies, AidenBurnsWhatStandsBeforeHim) {
    Summon("Ally_aiden");
    TrainingPost& first = AddPost({0, 0.85f});
    TrainingPost& second = AddPost({0.3f, 1.9f});
    TrainingPost& behind = AddPost({0, -1.6f});
    Wait(1);
    EXPECT_TRUE(first.Require<Base_Affect>().IsBurn());
    EXPECT_TRUE(second.Require<Base_Affect>().IsBurn());
    EXPECT_TRUE(behind.hits.empty());
}

}  // namespace
}  // namespace hk
