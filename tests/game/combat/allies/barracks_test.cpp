/*
 * Follows a barracks from its first squad to its sale. The squad stands around a flag that the
 * player drags within the tower's range, and fallen soldiers are replaced one at a time.
 * Deactivation, hellfire and upgrades each interfere with that training, and the tests check that
 * the squad neither overfills nor refills too early.
 */
#include "game/combat/allies/barracks.h"

#include "game/battle/towers/tower_point.h"
#include "game/combat/towers/tower_level.h"
#include "game/combat/towers/tower_view.h"
#include "game/foundation/widgets/objects_manager.h"
#include "support/ally_test.h"

namespace hk {
namespace {

/// A barracks beside the road.
class Barracks : public AllyTest {
protected:
    Barracks() {
        scene().AddChild("Markers", [](Object& root) {
            root.Add<ObjectsManager>();
            AddMoveMarkers(root);
        });
        // The tower stands 1.5 to the right of the road, so its flag is expected to settle on the
        // road at about (0, 0).
        point = &AddTower(TowerID::trooper, {1.5f, 0});
        barracks = &point->Tower()->Require<Trooper_Attack>();
    }

    Object& Soldier(int index) { return *barracks->soldiers().at(index); }

    TowerPoint* point = nullptr;
    Trooper_Attack* barracks = nullptr;
};

TEST_F(Barracks, AFullSquadFormsUpOnTheRoadAndFollowsTheFlagWhileTheRangeShowsOnlyForTheDrag) {
    ASSERT_EQ(barracks->soldiers().size(), 3U);
    EXPECT_LT(Distance(barracks->pointFlag(), {0, 0}), 0.1f);

    const Object& range = *point->Tower()->Require<Tower>().rangeObj;
    // Creating the marker starts the drag, which shows the range; cancelling or dropping it must
    // hide the range again.
    Object* marker = Soldier(0).Require<ObjectItem>().CreateObject();
    EXPECT_TRUE(range.activeSelf());
    marker->Require<IObjectDrag>().OnCancel();
    EXPECT_FALSE(range.activeSelf());
    EXPECT_LT(Distance(barracks->pointFlag(), {0, 0}), 0.1f);

    marker = Soldier(0).Require<ObjectItem>().CreateObject();
    marker->Require<IObjectDrag>().OnDrop({1.5f, 9});
    EXPECT_FALSE(range.activeSelf());
    // The drop at y = 9 lies straight above the tower and beyond its range, so the flag is pulled
    // back to the range's edge at the same x.
    const Vec2 flag{1.5f, barracks->range()};
    EXPECT_LT(Distance(barracks->pointFlag(), flag), 1e-4f);

    Wait(3);
    // The three soldiers take the corners of a small triangle around the flag.
    for (int i = 0; const Vec2& slot : {Vec2{-0.25f, -0.25f}, Vec2{0.25f, -0.25f}, Vec2{0, 0.25f}}) {
        EXPECT_LT(Distance(Soldier(i).Require<Ally_Attack>().posStand(), flag + slot), 1e-4f);
        EXPECT_LT(Distance(Soldier(i++).position(), flag + slot), 0.32f);
    }
}

TEST_F(Barracks, TrainsNobodyWhileDeactivatedButHellFireRefillsAndHastens) {
    // Taken before the hellfire, as it is the measure for the hastened attack, which needs only a
    // fifth of this time.
    const float period = Soldier(2).Require<Base_Attack>().timeAttack();
    point->Deactivate(20, "TowerDeactivate_Smoke");
    Kill(Soldier(0));
    Wait(10);
    EXPECT_EQ(barracks->soldiers().size(), 2U);

    point->HellFire(5);
    EXPECT_EQ(barracks->soldiers().size(), 3U);
    EXPECT_FLOAT_EQ(Soldier(2).Require<Base_Attack>().timeAttack(), period * 0.2f);

    Kill(Soldier(0));
    Kill(Soldier(1));
    // Ten of the 20 seconds had passed, so this ends just after the deactivation; by then one of
    // the two is back, and the other needs a further timeAttack.
    Wait(10.6f);
    EXPECT_EQ(barracks->soldiers().size(), 2U);
    Wait(barracks->Require<Tower_Data>().Stats().timeAttack);
    EXPECT_EQ(barracks->soldiers().size(), 3U);
}

TEST_F(Barracks, AnUpgradeRestoresTheLivingAndLeavesTheDying) {
    Hit(Soldier(0), {50});
    Kill(Soldier(1));
    // The killed soldier is still dying when the upgrade comes, and must not be healed back to
    // life by it.
    Step();
    point->Upgrade();
    EXPECT_EQ(Hp(Soldier(0)), barracks->GetSoldierData(2)->maxHp);
    EXPECT_EQ(Hp(Soldier(1)), 0);
}

TEST_F(Barracks, AnUpgradeDuringTrainingDoesNotOverfillTheSquad) {
    Soldier(0).Require<ObjectInit>().DestroyObject();
    // A few frames let the training of a replacement begin, so that the upgrade falls in the
    // middle of it.
    Step(5);
    point->Upgrade();
    Wait(2);
    EXPECT_EQ(barracks->soldiers().size(), 3U);
}

TEST_F(Barracks, SellingDismissesTheSquadAndFreesWhomItHeld) {
    TrainingPost& post = AddPost({0, 1});
    Wait(3);
    // If nothing were held here, the check after the sale would pass without proving anything.
    ASSERT_TRUE(post.held());
    point->Clear();
    EXPECT_TRUE(All("TrooperSoldier").empty());
    EXPECT_FALSE(post.held());
}

}  // namespace
}  // namespace hk
