/*
 * Tests the guided lessons of a running battle: building, upgrading, moving soldiers and casting a
 * skill. A lesson holds the game's time and the camera and shows a hand, so each way out,
 * including a lesson that cannot start, has to give these back. The tower lessons return a routine
 * whose running state the tests watch, while the skill lesson is judged by what it holds. The
 * tests at the end place the hand alone and check where it points and which way the glove turns.
 */
#include "game/tutorial/battle/guided_steps.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/camera/camera_control.h"
#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/map/map.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/combat/core/hit.h"
#include "game/combat/core/object_init.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/time/time_game.h"
#include "game/tutorial/hand.h"
#include "support/battle_test.h"

namespace hk {
namespace {

class GuidedSteps : public BattleTest {
protected:
    GuidedSteps() { Wait(3); }

    GamePlay_Tutorial_HeroHandle& heroes() { return *GamePlay_Tutorial_HeroHandle::Instance; }
    // Both handles sit on the same object, so one instance leads to the other.
    GamePlay_Tutorial_TowerHandle& towers() { return heroes().Require<GamePlay_Tutorial_TowerHandle>(); }
    TowerPoint& point() { return *TowerPointManager::GetTowerPoints().front(); }
    std::string pointName() { return point().object().name(); }

    // Checks the three things a lesson takes: the hand, the tutorial's time scale and the camera.
    // A time scale left at 0 would freeze the battle for good.
    void ExpectNothingHeld() {
        EXPECT_FALSE(heroes().hand->object().activeSelf());
        EXPECT_EQ(TimeGame::TimeTutorial(), 1);
        EXPECT_TRUE(Camera_Movement::Active());
    }
};

TEST_F(GuidedSteps, TowerLessonsThatCannotBeDoneEndAtOnce) {
    EXPECT_FALSE(towers().UpgradeTower(pointName()).running()) << "no tower";
    // The gold is taken away for this one check and given back below, so that the next refusal can
    // come from nothing but the taken point.
    GamePlay_Data::SetGold(0);
    EXPECT_FALSE(towers().BuildTower(pointName(), TowerID::archer, true).running()) << "no gold";

    GamePlay_Data::SetGold(1000);
    point().Build(*ResourcesData::GetTowerDatabase(TowerID::archer));
    EXPECT_FALSE(towers().BuildTower(pointName(), TowerID::archer, true).running()) << "the point is taken";
    EXPECT_FALSE(towers().MoveSoldierTo(pointName(), {0, 0}).running()) << "no barracks";
    while (!point().data()->IsMaxLevel()) point().Upgrade();
    EXPECT_FALSE(towers().UpgradeTower(pointName()).running()) << "the highest level";
    ExpectNothingHeld();
}

TEST_F(GuidedSteps, NoOtherMenuCanOpenWhileTheUpgradeLessonFliesIn) {
    TowerPoint& other = *TowerPointManager::GetTowerPoints().back();
    for (TowerPoint* each : {&point(), &other})
        each->Build(*ResourcesData::GetTowerDatabase(TowerID::archer));
    TowerUpgraderTable& menu = *towers().upgraderTable;
    // Opens the menu on the other tower, so that the lesson starts with a menu in its way.
    menu.Setup(&other);

    const RoutineHandle lesson = towers().UpgradeTower(pointName());
    EXPECT_FALSE(menu.towerPoint) << "a menu stays where it opened, so it must close before the flight";
    EXPECT_FALSE(other.IsInteractable());
    EXPECT_FALSE(point().IsInteractable());
    EXPECT_EQ(TimeGame::TimeTutorial(), 0);

    Wait(5);
    // The lesson goes on after the flight because it waits for the player, and meanwhile the other
    // point stays locked.
    ASSERT_TRUE(lesson.running());
    EXPECT_TRUE(point().IsInteractable()) << "the view has arrived";
    EXPECT_FALSE(other.IsInteractable());
}

TEST_F(GuidedSteps, SellingTheBarracksEndsTheSoldiersLesson) {
    point().Build(*ResourcesData::GetTowerDatabase(TowerID::trooper));
    const RoutineHandle lesson = towers().MoveSoldierTo(pointName(), {0, 0});
    Wait(1);
    ASSERT_TRUE(lesson.running());
    // The lesson waits for soldiers to be moved, which cannot happen once their barracks are gone;
    // it has to notice that itself or it would hold the camera forever.
    point().Clear();
    Step();
    EXPECT_FALSE(lesson.running());
    EXPECT_TRUE(Camera_Movement::Active());
}

TEST_F(GuidedSteps, TheSkillLessonNeedsAnEnemyAndAHeroOnHisFeet) {
    // With no enemy on the field there is nothing to cast at.
    heroes().UseSkill(0);
    ExpectNothingHeld();

    Object& enemy = GamePlay_SpawnEnemies::Instance->CreateEnemy(EnemyID::enemy1);
    enemy.Require<ObjectInit>().InitObject();
    enemy.Require<Enemy_Motor>().SetPath(Map::GetPaths(WayType::road).front(), 0, 0);
    // The hit brings down the first hero while the enemy is still there, so the refusal that
    // follows is due to the hero and not to a missing target.
    Hit(*HeroSpawner::Instance->GetHeroItem(0)->hero(), {.damage = 1e6f});
    heroes().UseSkill(0);
    heroes().UseSkill(1);
    ExpectNothingHeld();
}

TEST_F(GuidedSteps, TheSkillIsShownCastAtTheToughestEnemyAndOfEqualsTheOneFurthestOn) {
    const auto enemy = [](EnemyID id, float startDistance) -> Object& {
        Object& enemy = GamePlay_SpawnEnemies::Instance->CreateEnemy(id);
        enemy.Require<ObjectInit>().InitObject();
        enemy.Require<Enemy_Motor>().SetPath(Map::GetPaths(WayType::road).front(), 0, startDistance);
        return enemy;
    };
    // Three equal enemies start at 0, 6 and 3, with the one at 6 neither first nor last to be
    // created, so order of creation cannot decide. The weaker kind at 9 is further on than all of
    // them and must still lose.
    enemy(EnemyID::enemy1, 0);
    Object& ahead = enemy(EnemyID::enemy1, 6);
    enemy(EnemyID::enemy1, 3);
    enemy(EnemyID::enemy2, 9);
    Step();

    heroes().UseSkill(0);
    EXPECT_EQ(TimeGame::TimeTutorial(), 0);
    EXPECT_LT(Distance(heroes().hand->to(), Spot::InField(ahead)()), 0.01f);
}

TEST_F(GuidedSteps, TheHandDragsInRealTimeAndTurnsAwayFromTheRightSide) {
    Hand& hand = *heroes().hand;
    // The game's time stands still during a lesson, so a hand that moved by it would never leave
    // its start.
    TimeGame::SetTimeTutorial(0);
    hand.SetPoints(Vec2{-4, 0}, Vec2{4, 0}, Vec2{-4, 0});
    Wait(hand.skeletonGraphic->Duration("push") + 0.5f);
    // Half a second after the push the hand is halfway from -4 to 4, at about 0. It has covered 4
    // units, for which the direction is about 400 wide.
    EXPECT_NEAR(hand.hand->position().x, 0, 0.3f);
    EXPECT_NEAR(hand.direction->width(), 400, 30);

    // The turn lies between 3.0 and 3.5, so that near the right edge the glove reaches inwards. A
    // single point has no way to drag along, and the direction is hidden.
    for (const auto& [x, facing] : {std::pair{3.0f, 1}, {3.5f, -1}}) {
        hand.SetPoints(Vec2{x, 0});
        EXPECT_EQ(hand.skeletonGraphic->transform().localScale().x, facing);
        EXPECT_FALSE(hand.direction->object().activeSelf());
    }
}

TEST_F(GuidedSteps, TheHandPointsAtAControlFromBesideItSoThatWhatIsWrittenBelowStaysInView) {
    struct Case {
        const char* control;
        Vec2 at;
        Vec2 size;
        Vec2 ring;
    };
    // In design units from the middle of the screen; a wide button is pointed at by its end on the glove's
    // side.
    const Case cases[] = {
        {"round, on the left", {-200, 0}, {140, 140}, {-200, 0}},
        {"round, on the right", {400, 0}, {140, 140}, {400, 0}},
        {"wide, on the left", {-200, 300}, {400, 120}, {-60, 300}},
        {"wide, on the right", {350, 300}, {400, 120}, {210, 300}},
    };
    Hand& hand = *heroes().hand;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control);
        Object& alone = kit::Box(heroes().object(), "Alone");
        Object& control = kit::Box(alone, test.control, test.size).At(test.at.x, test.at.y);
        // A frame has to pass before the rectangle is read, so that the new control has been laid
        // out.
        Step();
        const Rect box = control.Require<RectTransform>().WorldRect();
        hand.SetPoints(control);
        Step();

        const float facing = hand.skeletonGraphic->transform().localScale().x;
        EXPECT_EQ(facing, box.center().x > 3 ? -1 : 1);
        // The cases are in design units and the hand in world units, hence the division.
        EXPECT_LT(Distance(hand.from(), box.center() + (test.ring - test.at) / kArtUnitsPerWorldUnit), 0.01f);
        // The fingertip is on the control, on the glove's side of the ring and no lower than its middle: the
        // glove, which reaches down and away from it, leaves the control and a price or a name under it free.
        const Vec2 tip = hand.fingertip() - hand.from();
        EXPECT_TRUE(box.Contains(hand.fingertip()));
        // Multiplying by the facing mirrors the check: with the glove turned the tip lies left of
        // the ring, and the product is positive again.
        EXPECT_GT(tip.x * facing, 0.1f);
        EXPECT_GE(tip.y, 0);
        // Removed at the end of each round, so that the next control is the only one on the
        // screen.
        alone.Destroy();
    }
}

TEST_F(GuidedSteps, TheHandPointsAtASlotOfARingMenuFromOutsideTheRing) {
    constexpr int kSlots = 6;
    constexpr float kRadius = 200;
    constexpr Vec2 kMiddle{0, -200};
    Object& ring = kit::Box(heroes().object(), "Ring");
    std::vector<Object*> slots;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Six slots stand 60 degrees apart, the first at the middle of the screen and the fourth
        // 400 units below it. Neighbours are 200 apart and 150 wide, so a glove turned inwards
        // would cover others.
        const Vec2 at = kMiddle + Rotated({0, kRadius}, 360.0f * slot / kSlots);
        slots.push_back(&kit::Box(ring, "Slot", {150, 150}).At(at.x, at.y).object());
    }
    Step();
    Hand& hand = *heroes().hand;
    for (Object* slot : slots) {
        hand.SetPoints(*slot);
        Step();
        // The glove lies off the fingertip that way, on the far side from the ring's other slots.
        const Vec2 facing = hand.skeletonGraphic->transform().localScale();
        // Both positions are in world units, so the ring's middle is converted before it is taken
        // off. For the first slot this points straight up, and the check then needs a negative
        // facing.y, a glove turned upside down.
        const Vec2 outward = slot->position() - ring.position() - kMiddle / kArtUnitsPerWorldUnit;
        EXPECT_GT(glm::dot(Vec2{facing.x, -facing.y}, outward), 0) << slot->siblingIndex();
    }
}

}  // namespace
}  // namespace hk
