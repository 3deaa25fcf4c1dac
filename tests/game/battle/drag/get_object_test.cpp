/*
 * Plays out how a player picks up an item, a skill or a hero and drops it on the field, by tap or
 * by drag. The fixture stocks two gold items, so a drop shows as a quantity of 1 and a cancel as
 * 2. Helpers find where a slot can be tapped, pull from it and leave the finger down, which lets a
 * test look at the drag half-way before it releases. GetObject holds the selection that the tests
 * read.
 */
#include "game/battle/drag/get_object.h"

#include "engine/input/raycast.h"
#include "game/battle/camera/camera_control.h"
#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/items/item_table.h"
#include "game/combat/core/hit.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/widgets/cameras.h"
#include "support/battle_test.h"
#include "support/test_screen.h"

namespace hk {
namespace {

using Finger = TestScreen;

// In pixels from the middle of the screen, like the other finger positions here. A drop at this
// spot is accepted.
constexpr Vec2 kField{-100, 200};

class DragTest : public BattleTest {
protected:
    DragTest() {
        GameDatas::SetQuantityItem(ItemID::gold, 2);
        Wait(3);
    }

    static ItemTableElement& bag() { return *ItemTable::GetItemElement(ItemID::gold); }
    static HeroUIItem& portrait() { return *HeroSpawner::Instance->GetHeroItem(0); }
    static const ObjectItem* selected() { return GetObject::Instance->objectItem(); }
    static Vec2 At(const Component& source) {
        // Tap points count from the screen's corner, but the finger counts from its middle, hence
        // the half screen taken off. A source that can't be tapped makes value() throw.
        return FindTapPoint(source.object()).value() - Screen::size() / 2.0f;
    }
    static Vec2 InWorld(Vec2 point) {
        return CameraManager::GetCamera("main").ScreenToWorld(Finger::ToScreen(point));
    }
    static void Pull(const Component& source, Vec2 to) {
        const Vec2 from = At(source);
        Finger::Press(from);
        Finger::Slide(from, to);
    }
    // Call it only after a pull has created the object. It is found even while hidden.
    Object& held() { return *scene().Find("Item_gold"); }
};

TEST_F(DragTest, ATapSelectsUnselectsOrMovesTheSelectionAndThenAPressDrops) {
    Finger::Tap(At(bag()));
    EXPECT_EQ(selected(), &bag());
    Finger::Tap(At(bag()));
    EXPECT_EQ(selected(), nullptr);
    EXPECT_FALSE(GetObject::Instance->panelUI->activeSelf());

    Finger::Tap(At(portrait()));
    // With the portrait selected, a tap on another source moves the selection instead of dropping
    // anything, so the tap on the field then spends a gold item.
    Finger::Tap(At(bag()));
    Finger::Tap(kField);
    EXPECT_EQ(bag().Quantity(), 1);
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(DragTest, BackOverItsSourceTheObjectHidesAndAReleaseCancels) {
    const Vec2 slot = At(bag());
    Pull(bag(), kField);
    EXPECT_TRUE(held().activeSelf());
    Finger::Slide(kField, slot);
    EXPECT_FALSE(held().activeSelf());
    Finger::Release(slot);
    EXPECT_FALSE(GetObject::IsDragging());
    EXPECT_EQ(bag().Quantity(), 2);
}

TEST_F(DragTest, ASecondFingerNeitherMovesNorDropsNorSelects) {
    Pull(bag(), kField);
    const Vec2 other = At(portrait());
    // The 1 marks a second finger. Its whole press, slide and release must pass without effect on
    // the drag, the selection or the camera, while the first finger stays down.
    Finger::Press(other, 1);
    Finger::Slide(other, {300, 0}, 1);
    Finger::Release({300, 0}, 1);
    EXPECT_EQ(selected(), &bag());
    EXPECT_EQ(bag().Quantity(), 2);
    EXPECT_LT(Distance(held().position(), InWorld(kField)), 1e-3f);
    EXPECT_EQ(Camera_Movement::Instance->position(), Vec2(0, 0));

    Finger::Release(kField);
    EXPECT_EQ(bag().Quantity(), 1);
}

TEST_F(DragTest, AHeroWhoFallsUnderARestingFingerCancelsAndStartsNoOtherDrag) {
    Pull(portrait().skillItem(), kField);
    ASSERT_TRUE(GetObject::IsDragging());
    // Enough damage to kill the hero while his skill is in the player's hand.
    Hit(*portrait().hero(), {1e9f});
    Step();
    EXPECT_FALSE(GetObject::IsDragging());
    // The drag was cancelled a step earlier, so this release only lifts the finger before the next
    // pull.
    Finger::Release(kField);

    Pull(portrait(), kField);
    EXPECT_FALSE(GetObject::IsDragging());
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(DragTest, ASourceThatOnlyDragsNeverStaysSelected) {
    bag().onlyDrag = true;
    Finger::Tap(At(bag()));
    EXPECT_EQ(selected(), nullptr);
    Pull(bag(), kField);
    Finger::Release(kField);
    EXPECT_EQ(bag().Quantity(), 1);

    portrait().Require<ObjectItem>().onlyDrag = true;
    // A fallen hero's portrait gives no object, so the press must not leave it selected either.
    Hit(*portrait().hero(), {1e9f});
    Pull(portrait(), kField);
    Finger::Release(kField);
    EXPECT_EQ(selected(), nullptr) << "it had nothing to drag";
}

TEST_F(DragTest, AtTheScreensEdgeTheViewSlidesUnderTheObjectAsFarAsTheMapGoes) {
    constexpr Vec2 kRightEdge{520, 0};
    const Camera_Movement& rig = *Camera_Movement::Instance;
    Pull(bag(), kRightEdge);
    const float before = rig.position().x;
    Wait(0.2f);
    // The view slides at 3 units a second, which makes 0.6 in 0.2 seconds.
    EXPECT_NEAR(rig.position().x - before, 0.6f, 0.01f);
    Wait(2);
    EXPECT_EQ(rig.position().x, rig.GetPosInMap({99, 0}).x);
    // The finger hasn't moved on the screen, but the world under it has, so the object must have
    // been carried along.
    EXPECT_LT(Distance(held().position(), InWorld(kRightEdge)), 1e-3f);
}

}  // namespace
}  // namespace hk
