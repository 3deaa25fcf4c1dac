/*
 * Tries out what combat units share, in a live arena: target search, the attack loop, damage and
 * healing, timed statuses, animation, the hit flash and turning. A test places units, advances the
 * simulated clock with Step or Wait and reads the state back, so the length of a wait is part of
 * what is checked. Searches and the loop are watched through a small attack class that counts
 * instead of striking. Two tests need a removed enemy's object to be handed out again, and compare
 * addresses first to be sure that one object is living a second life.
 */
#include <gmock/gmock.h>

#include "game/combat/core/animate.h"
#include "game/combat/core/attack.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/target_catcher.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/foundation/layers.h"
#include "support/arena.h"

namespace hk {
namespace {

using enum EnemyID;
using testing::ElementsAre;

/// Attacks once a second within 3, and only notes what it does.
class Sentry final : public Base_Attack {
public:
    // Replaceable, so that a test can change the preference between two searches by the same
    // sentry.
    std::function<bool(Object&)> prefers = [](Object&) { return true; };
    int attacks = 0;
    int losses = 0;

    bool AcceptTargetCondition(Object& target) const override { return prefers(target); }

private:
    void OnAdded() override {
        // Deals no damage, so a target outlives the loop until the test kills it.
        onDiscoverTarget.Add(*this, [this] { ++attacks; });
    }
    void IgnoreTarget() override { ++losses; }
};

class CombatCoreTest : public ArenaTest {
protected:
    Sentry& AddSentry(Vec2 position = {0, 0}) {
        record_.maxHp = 1;
        record_.range = 3;
        Object& sentry = scene().AddChild("Sentry", [&](Object& root) {
            root.transform().SetPosition(position);
            root.Add<Base_Data>().data = &record_;
            root.Add<Sentry>().layerOpponent = Layers::kPlayerTargets;
            root.Add<ObjectInit>();
        });
        // Initialised after the setup callback, when data, attack and init components are all in
        // place.
        sentry.Require<ObjectInit>().InitObject();
        return sentry.Require<Sentry>();
    }

    // With its motor paused the enemy stays at the given distance along the road, which keeps
    // range and order predictable.
    Object& AddStanding(EnemyID id, float distance) {
        Object& enemy = AddEnemy(id, distance);
        enemy.Require<Enemy_Motor>().pause = true;
        return enemy;
    }

private:
    // Base_Data is given the address of this record, so a local in AddSentry would dangle once it
    // returned.
    AttackData record_;
};

TEST_F(CombatCoreTest, ASearchRanksByItsPriority) {
    Object* raider = &AddStanding(enemy1, 10.5f);
    Object* ogre = &AddStanding(enemy7, 9);
    Object* wolf = &AddStanding(enemy2, 8);
    Object* bat = &AddStanding(enemy4, 12.5f);
    Hit(*bat, {1});
    const std::pair<TypeFindTarget, std::vector<Object*>> cases[] = {
        {TypeFindTarget::nearest, {raider, ogre, wolf, bat}},
        {TypeFindTarget::exitMost, {bat, raider, ogre, wolf}},
        {TypeFindTarget::weakest, {bat, wolf, raider, ogre}},
        {TypeFindTarget::strongest, {ogre, raider, wolf, bat}},
    };
    Sentry& sentry = AddSentry();
    for (const auto& [priority, order] : cases) {
        sentry.typeFindTarget = priority;
        EXPECT_EQ(sentry.FindTargets(), order);
        EXPECT_EQ(sentry.FindTarget(), order.front());
    }
}

TEST_F(CombatCoreTest, ASearchRefusesWhatItCannotHitAndWaivesOnlyItsPreference) {
    // Standing at height 9, the sentry is level with road distance 1. Distance 4 is then exactly 3
    // away and still counts, while 4.1 is just out of range.
    Sentry& sentry = AddSentry({0, 9});
    Object* atTheEdge = &AddStanding(enemy1, 4);
    Object* bat = &AddStanding(enemy4, 1);
    AddStanding(enemy1, 4.1f);
    // Only 2.01 from the sentry, so range does not rule it out; where it stands does.
    AddStanding(enemy1, 1).transform().SetPosition({0, 11.01f});
    Kill(AddStanding(enemy1, 1));
    EXPECT_THAT(sentry.FindTargets(), ElementsAre(bat, atTheEdge));

    // Both enemies can be hit, and the preference narrows the result to the one it accepts.
    sentry.prefers = [&](Object& target) { return &target == atTheEdge; };
    EXPECT_THAT(sentry.FindTargets(), ElementsAre(atTheEdge));
    // Now only the bat may be hit, and the preference rejects it. With nobody left who satisfies
    // both, the search drops the preference and keeps the movement type.
    sentry.typeTargets = {{MovementType::air}};
    EXPECT_THAT(sentry.FindTargets(), ElementsAre(bat));
    // A list that is present but empty admits no movement type. That is a hard limit, so no
    // fallback applies.
    sentry.typeTargets.emplace();
    EXPECT_THAT(sentry.FindTargets(), ElementsAre());
}

TEST_F(CombatCoreTest, TheLoopKeepsItsTargetUntilAnotherIsTappedOrItIsLost) {
    Object& first = AddStanding(enemy1, 8);
    Sentry& sentry = AddSentry();
    // Lets the sentry settle on the first enemy before a nearer one exists.
    Step();
    Object& nearer = AddStanding(enemy1, 10);
    Wait(2.5f);
    EXPECT_EQ(sentry.target(), &first);
    // One attack on finding the target and one per full second after it: at about 0, 1 and 2 of
    // the 2.5 seconds.
    EXPECT_EQ(sentry.attacks, 3);

    nearer.Require<TargetCatcher>().OnPointerClick({});
    Wait(1);
    EXPECT_EQ(sentry.target(), &nearer);

    Kill(nearer);
    Wait(1);
    EXPECT_EQ(sentry.target(), &first);
    Kill(first);
    Wait(4);
    // A tap and two deaths ended with a single loss, so a loss is not counted per target.
    EXPECT_EQ(sentry.losses, 1);
    EXPECT_EQ(TargetSelected::target, nullptr);
}

TEST_F(CombatCoreTest, AUnitIsKnockedDownOnceAndShieldsAndHealingRespectThat) {
    Object& unit = AddDummy({0, 0});
    auto& body = unit.Require<Base_TakeDamager>();
    const Object& bar = unit.GetInChildren<Blood>()->object();
    std::vector<Component*> killers;
    body.onKnockedDownByTarget.Add(body, [&](Component* taker) { killers.push_back(taker); });
    // The second value names who deals the damage; the knock-down event hands it back to the
    // listener.
    Damager crit{300, &body};
    // At 100 percent the roll cannot fail, and the damage doubles from 300 to 600.
    crit.RollCrit(100);

    unit.Require<IShield>().Shield(1);
    Hit(unit, crit);
    EXPECT_FALSE(bar.activeSelf());
    Wait(1.1f);
    Hit(unit, crit);
    // The shield took the first hit whole and was gone for the second: 1000 - 600 = 400.
    EXPECT_EQ(Hp(unit), 400);
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_EQ(CountShown("Crit"), 1);
    body.Heal(5000);
    EXPECT_EQ(Hp(unit), 1000);

    // The hits go from 1000 to 400, then to 0 rather than below it, and the third finds the unit
    // already down. It must neither raise the event again nor leave anything for the heal to
    // revive.
    for (int i = 0; i < 3; ++i) Hit(unit, crit);
    body.Heal(10);
    EXPECT_EQ(Hp(unit), 0);
    EXPECT_THAT(killers, ElementsAre(&body));
}

TEST_F(CombatCoreTest, StatusesOverlapAndTheMildestSlowWins) {
    Object& enemy = AddEnemy(enemy1, 0);
    auto& affect = enemy.Require<Base_Affect>();
    const auto& motor = enemy.Require<Enemy_Motor>();
    const float pace = motor.speed();
    affect.Freeze(1);
    affect.Freeze(2);
    affect.Speedup(3);
    affect.Slow(4, 0.5f);
    affect.Slow(5, 0.2f);
    EXPECT_EQ(enemy.GetInChildren<Skeleton>()->timeScale(), 0);

    // Half a second in, the samples fall midway between expiries. The freezes hold until 2, the
    // speed-up cancels both slows until 3, the 0.5 slow outweighs the 0.2 one until 4, and that
    // one lasts alone until 5.
    Wait(0.5f);
    for (const float factor : {0.0f, 0.0f, 1.0f, 0.5f, 0.2f, 1.0f}) {
        EXPECT_FLOAT_EQ(motor.speed(), pace * factor);
        Wait(1);
    }
}

TEST_F(CombatCoreTest, ABurnTicksEverySecondAndRestartsOnlyItsOwnId) {
    Object& unit = AddDummy({0, 0});
    auto& affect = unit.Require<Base_Affect>();
    affect.Burn("lava", 1, 2.5f);
    affect.Burn("hippo", 100, 2);
    Wait(0.5f);
    affect.Burn("hippo", 100, 2);
    Wait(4);
    // Lava ticks at once and then at 1 and 2 seconds, for 3 points. Hippo, renewed halfway through
    // its first second, lands three ticks of 100, and renewing it leaves lava's count alone.
    EXPECT_EQ(Hp(unit), 1000 - 3 - 300);

    // No time passes before the checks, so the first tick falls within this call. It kills the
    // unit, and the burn must end with it.
    affect.Burn("deadly", 5000, 3);
    EXPECT_FALSE(affect.IsBurn());
    EXPECT_EQ(CountShown("Burn"), 0);
}

TEST_F(CombatCoreTest, AnImmuneUnitShowsOneMarkerInstead) {
    auto& affect = AddEnemy(enemy17).Require<Base_Affect>();
    affect.Freeze(5);
    affect.Slow(5, 0.5f);
    EXPECT_FALSE(affect.IsFreeze() || affect.IsSlow());
    // The second refusal comes while the first marker is still up and adds none.
    EXPECT_EQ(CountShown("Immunity"), 1);
    Wait(2);
    EXPECT_EQ(CountShown("Immunity"), 0);
}

TEST_F(CombatCoreTest, NothingOfOneLifeLeaksIntoTheNext) {
    Object& enemy = AddEnemy(enemy1);
    auto& affect = enemy.Require<Base_Affect>();
    affect.Stun(9);
    affect.Slow(9, 0.5f);
    affect.Enchanted(9);
    affect.Burn("lava", 1, 9);
    affect.AttackSpeedup(2, 9);
    enemy.Require<IHeal>().Heal(1);
    enemy.GetInChildren<BaseAnimate>()->SetAnimation("die", Track::kDeath, false);
    enemy.Require<ObjectInit>().DestroyObject();

    // Without the same object back, the checks below would pass on a fresh enemy and prove
    // nothing.
    ASSERT_EQ(&AddEnemy(enemy1), &enemy);
    EXPECT_FALSE(affect.IsStun() || affect.IsSlow() || affect.IsBurn());
    // One is the neutral factor, not zero.
    EXPECT_EQ(affect.intensityAttackSpeedup(), 1);
    EXPECT_EQ(enemy.layer(), Layers::Enemy);
    EXPECT_FALSE(enemy.GetInChildren<BaseAnimate>()->IsAnimation("die", Track::kDeath));
    for (const char* look : {"Stun", "Enchanted", "Burn", "AttackSpeedUp", "Heal"})
        EXPECT_EQ(CountShown(look), 0) << look;
}

TEST_F(CombatCoreTest, AWalkerStandsWhenItFallsAndWalksAgainInItsNextLife) {
    Object& enemy = AddEnemy(enemy1);
    const BaseAnimate& animate = *enemy.GetInChildren<BaseAnimate>();
    const auto walks = [&] { return animate.IsAnimation("run", Track::kBase); };
    EXPECT_TRUE(WaitUntil(walks, 1));
    Kill(enemy);
    Step();
    // The death plays on a track of its own, so the base track has to leave the run by itself.
    EXPECT_TRUE(animate.IsAnimation("idle", Track::kBase));
    ASSERT_TRUE(WaitUntil([&] { return !enemy.activeSelf(); }, 5));

    ASSERT_EQ(&AddEnemy(enemy1), &enemy);
    EXPECT_TRUE(WaitUntil(walks, 1));
    // Between a start and a stop nothing is asked: the motor tells.
    const auto& picker = enemy.GetInChildren<BaseAnimate>()->Require<CharacterAnimate>();
    EXPECT_FALSE(picker.enabled());
    auto& motor = enemy.Require<Enemy_Motor>();
    motor.pause = true;
    EXPECT_TRUE(WaitUntil([&] { return animate.IsAnimation("idle", Track::kBase); }, 1));
    motor.pause = false;
    EXPECT_TRUE(WaitUntil(walks, 1));
    EXPECT_FALSE(picker.enabled());
}

TEST_F(CombatCoreTest, AHitFlashesBrieflyAndNotAgainSoon) {
    Object& enemy = AddStanding(enemy1, 10);
    Wait(1);
    BaseAnimate& animate = *enemy.GetInChildren<BaseAnimate>();
    const Paint& paint = enemy.GetInChildren<Skeleton>()->paint;
    animate.Flash();
    EXPECT_GT(paint.fill.a, 0.5f);
    Wait(0.05f);
    EXPECT_NEAR(paint.fill.a, 0.3f, 0.05f) << "fading";
    Wait(0.1f);
    EXPECT_EQ(paint.fill.a, 0);
    EXPECT_FALSE(animate.enabled());

    animate.Flash();
    EXPECT_EQ(paint.fill.a, 0) << "too soon after the last";
    // Brings the time since the first flash to 0.4 seconds, which is long enough, where 0.15 was
    // not.
    Wait(0.25f);
    animate.Flash();
    EXPECT_GT(paint.fill.a, 0.5f);
}

TEST_F(CombatCoreTest, ABodyEasesIntoEachNewWayAndRestsThere) {
    Object& enemy = AddStanding(enemy1, 10);
    Wait(1);  // it has come to its lane
    Body& body = enemy.Require<Body>();
    const Transform& turned = body.body->transform();
    const auto turnTo = [&](Vec2 offset, float facing) {
        body.RotateTo(enemy.position() + offset);
        Step();
        const float first = turned.localRotation();
        EXPECT_GT(std::abs(DeltaAngle(first, facing)), 1) << "eases, not jumps";
        Wait(3);
        // Exact equality: the easing has to finish on the angle, not just draw near it.
        EXPECT_EQ(turned.localRotation(), facing);
        // A way that differs only in its last bits is no turn.
        body.RotateTo(enemy.position() + offset * 1.0001f);
        Step();
        EXPECT_EQ(turned.localRotation(), facing);
    };
    turnTo({1, 0}, 90);
    turnTo({0, 1}, 180);
    turnTo({-1, 0}, 270);

    Object& other = AddStanding(enemy1, 5);
    // Copies the other body's angle at once, without easing; the body then turns back to its own
    // way.
    other.Require<Body>().TurnLike(body);
    EXPECT_EQ(other.Require<Body>().body->transform().rotation(), turned.rotation());
    Wait(3);
    EXPECT_NEAR(DeltaAngle(other.Require<Body>().body->transform().localRotation(), 0), 0, 0.1f)
        << "back to its own way";
}

}  // namespace
}  // namespace hk
