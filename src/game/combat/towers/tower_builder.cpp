/*
 * Assembles towers in code from child objects and components. BuildTower puts the level data on
 * the root, adds the life and state components, then the visible parts, and returns the body and
 * muzzle for an attack to be wired to. BuildTowerPreview reuses the floor and the rig but has no
 * level data and no attack; a looping animator moves it instead. The draw orders below decide
 * which part covers which.
 */
#include "game/combat/towers/tower_builder.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/core/unit_builder.h"
#include "game/combat/towers/tower_states.h"
#include "game/combat/towers/tower_view.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

// The parts of a tower, stacked over the point's plinth.
constexpr int kFrameOrder = DrawOrder::kTower + 1;
constexpr int kTurretOrder = DrawOrder::kTower + 2;
constexpr int kPlateOrder = DrawOrder::kTower + 3;
constexpr int kBadgeOrder = DrawOrder::kTower + 4;
constexpr int kLevelOrder = DrawOrder::kTower + 5;

// Lies below the body's origin because the rig faces down at rest. The point is a child of the
// body, so it swings round with the turret.
constexpr Vec2 kMuzzle{0, -0.55f};

std::string RigOf(TowerID towerID) {
    return Format("towers/{0}", towerID);
}

/// Each kind stands on its own colour, which tells it at a glance from the others and from a free point.
Color FloorColor(TowerID towerID) {
    switch (towerID) {
        case TowerID::archer: return Color::Hex(0xffe27a);
        case TowerID::cannon: return Color::Hex(0x74aaff);
        case TowerID::freeze: return Color::Hex(0x5fe0ff);
        case TowerID::wizard: return Color::Hex(0xe2b0ff);
        case TowerID::fire: return Color::Hex(0xff7a66);
        case TowerID::pollute: return Color::Hex(0xc2f25a);
        case TowerID::trap: return Color::Hex(0x6fe8c8);
        case TowerID::dynamite: return Color::Hex(0x948cc4);
        // The barracks has no case above and takes this colour.
        default: return Color::Hex(0xffb060);
    }
}

void AddFloor(Object& parent, TowerID towerID) {
    auto& floor = parent.AddChild("Floor").Add<SpriteRenderer>("units/towers/base/floor", kFrameOrder);
    floor.paint.tint = FloorColor(towerID);
}

Object& AddCircle(Object& root, std::string name, std::string_view sprite, Color color) {
    Object& circle = root.AddChild(std::move(name));
    circle.Add<SpriteRenderer>(sprite, DrawOrder::kRange).paint.tint = color;
    // Starts hidden; the Tower component switches the circles on when they are wanted.
    circle.SetActive(false);
    return circle;
}

void AddRangeCircles(Object& root) {
    auto& tower = root.Add<Tower>();
    tower.rangeObj = AddCircle(root, "Range", "field/tower_marks/range", Color::Hex(0xa8dcff));
    tower.nextRangeObj = AddCircle(root, "NextRange", "field/tower_marks/next_range", Color::Hex(0xfff0a0));
    tower.rangeScalerObj = AddCircle(root, "RangeScaler", "field/tower_marks/range", Color::Hex(0xffd84d));
}

void AddLevelFrame(Object& root) {
    Object& frame = root.AddChild("Frame");
    frame.Add<SpriteRenderer>().order = kFrameOrder;
    auto& levelFrame = frame.Add<TowerLevelFrame>();
    // Counts from 1 because the sprite names do. Four thresholds load frame_1 to frame_4, and
    // TowerLevelFrame::Setup relies on sprites[i] belonging to levels[i], so both lists must keep
    // the same length and order.
    for (std::size_t i = 1; i <= levelFrame.levels.size(); ++i) {
        levelFrame.sprites.push_back(&Sprites::Get(Format("units/towers/base/frame_{0}", i)));
    }
}

/// The level on a plate at the tower's foot, with the rank's badge beside it.
void AddLevelPlate(Object& root, Tower_Data& data) {
    constexpr Vec2 kPlace{0.42f, -0.52f};
    constexpr Vec2 kBadgePlace{-0.48f, -0.5f};
    constexpr float kBadgeScale = 0.42f;

    Object& plate = AddPoint(root, "Plate", kPlace);
    plate.Add<SpriteRenderer>("units/towers/base/level", kPlateOrder);
    // Has no text yet: Tower_Data::SetLevel writes the number through data.levelText, which is set
    // below.
    auto& label = plate.AddChild("TowerLevel").Add<Label>("", 25.0f);
    label.rectTransform().SetSize({42, 32});
    label.weight = FontWeight::Black;
    label.color = Color::Hex(0xfff6e0);
    label.order = kLevelOrder;
    data.levelText = label;

    Object& badge = AddPoint(root, "Rank", kBadgePlace);
    badge.transform().SetLocalScale(kBadgeScale);
    badge.Add<SpriteRenderer>().order = kBadgeOrder;
    auto& rank = badge.Add<TowerRankInGame>();
    // The order of the icons matters, since TowerRankInGame takes the one at rank - 1.
    for (const std::string& icon : data.database->iconRank) rank.sprites.push_back(&Sprites::Get(icon));
}

void AddHellFire(Object& root) {
    auto& ring = root.AddChild("HellFireTimer").Add<Image>("field/tower_marks/timer");
    ring.SetNativeSize();
    ring.fill = Image::Fill::Clockwise;
    ring.order = DrawOrder::kBar;
    ring.object().SetActive(false);

    auto& hellFire = root.Add<Tower_HellFire>();
    hellFire.loaderObj = ring.object();
    hellFire.loader = ring;
}

}  // namespace

TowerParts BuildTower(Object& root, TowerID towerID) {
    const TowerDatabase& entry = *ResourcesData::GetTowerDatabase(towerID);
    // The barracks gets the derived type, which can also work out the stats of its soldiers. The
    // rest of the builder treats both alike, as Tower_Data.
    Tower_Data& data =
        towerID == TowerID::trooper ? root.Add<Trooper_Data>(entry) : root.Add<Tower_Data>(entry);
    root.Add<ObjectInit>();
    root.Add<Tower_Activity>();
    root.Add<Tower_Activation>();
    root.Add<Tower_TalentCatcherDisplay>();
    AddRangeCircles(root);
    AddHellFire(root);

    AddFloor(root, towerID);
    AddLevelFrame(root);
    Object& body = root.AddChild("Body");
    // The skeleton, its animation and TowerGrowth share this object: TowerGrowth requires the
    // skeleton beside it, and the components on the root look for BaseAnimate among their
    // children.
    body.Add<Skeleton>(RigOf(towerID), kTurretOrder);
    body.Add<BaseAnimate>();
    body.Add<TowerGrowth>();
    AddLevelPlate(root, data);
    return {body, AddPoint(body, "PosAttack", kMuzzle)};
}

void BuildTowerPreview(Object& root, TowerID towerID) {
    constexpr float kScale = 2;
    constexpr float kSweepSeconds = 5;
    constexpr float kSweepDegrees = 35;

    Object& model = root.AddChild("Model");
    model.transform().SetLocalScale(kScale);
    model.Add<SpriteRenderer>("units/towers/base/plinth", DrawOrder::kTower);
    AddFloor(model, towerID);
    auto& turret = model.AddChild("Body").Add<Skeleton>(RigOf(towerID), kTurretOrder, "idle");
    turret.realTime = true;

    // Plays the attack clip once, then mixes its track out so that the idle clip shows again. The
    // captured turret is itself a reference, so the lambda refers to the component and stays valid
    // after this function returns.
    const auto strike = [&turret] {
        turret.SetAnimation("attack", Track::kAttack, false);
        turret.AddEmptyAnimation(Track::kAttack, TrackEntry::kDefaultMix);
    };
    auto& show = model.Add<Animator>();
    show.realTime = true;
    // Holds the turret at 35 degrees until 1.6 seconds, swings it to -35 by 2.5, holds until 4.1
    // and swings back by 5. The strikes at 0.5 and 3 seconds fall within the two holds, so the
    // turret stands still as it fires. The last key equals the first, which lets the loop restart
    // without a jump.
    show.AddState("sweep", kSweepSeconds)
        .Rotate(turret.object(), {{0, kSweepDegrees},
                                  {1.6f, kSweepDegrees},
                                  {2.5f, -kSweepDegrees},
                                  {4.1f, -kSweepDegrees},
                                  {kSweepSeconds, kSweepDegrees}})
        .Event(0.5f, strike)
        .Event(3, strike)
        .Loop();
}

}  // namespace hk
