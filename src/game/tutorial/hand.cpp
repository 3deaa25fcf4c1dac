#include "game/tutorial/hand.h"

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/cameras.h"

namespace hk {
namespace {

constexpr float kSamePoint = 1e-5f;
constexpr float kLineWidth = 81;
/// From the fingertip, for a hand that reaches up and to the left.
constexpr Vec2 kLabelOffset{130, -222};

Vec2 SeenOnScreen(Vec2 fieldPoint) {
    constexpr float kMargin = 0.5f;
    const Rect view = CameraManager::GetCamera("ui").view();
    return glm::clamp(PositionChanger::Change(fieldPoint, "main", "ui"), view.min + kMargin,
                      view.max - kMargin);
}

/// The middle, or the right end of a wide button, where the hand leaves its caption readable.
Vec2 TapPlaceOf(const Object& control) {
    const Rect box = control.Require<RectTransform>().WorldRect();
    return box.center() + Vec2{std::max(box.size().x - box.size().y, 0.0f) / 2, 0};
}

/// The hand is mirrored where its wrist would leave the screen.
Vec2 FacingAt(Vec2 point) {
    constexpr float kRightSide = 3;
    constexpr float kRoomBelow = 2.4f;
    const bool low = point.y < CameraManager::GetCamera("ui").view().min.y + kRoomBelow;
    return {point.x > kRightSide ? -1 : 1, low ? -1 : 1};
}

}  // namespace

Spot::Spot(Object& control) : read_([control = Ref<Object>(control)] { return TapPlaceOf(*control); }) {}

Spot Spot::InField(Vec2 point) {
    Spot spot;
    spot.read_ = [point] { return SeenOnScreen(point); };
    return spot;
}

Spot Spot::InField(Object& unit) {
    Spot spot;
    spot.read_ = [unit = Ref<Object>(unit)] { return SeenOnScreen(unit->position()); };
    return spot;
}

void Hand::SetPoints(const Spot& p1, const Spot& p2, const Spot& pDirection) {
    from_ = p1;
    to_ = p2;
    anchor_ = pDirection;
    dragging_ = Distance(from(), to()) >= kSamePoint;
    direction->object().SetActive(dragging_);
    goal->SetActive(dragging_);
    object().SetActive(true);
    if (lable) {
        lable->SetActive(true);
        lable->Require<Label>().SetText(Text(dragging_ ? "guide_drag" : "guide_tap"));
    }
    StopAllRoutines();
    StartRoutine(IESetPoint());
    Place();
}

void Hand::TurnOff() {
    if (lable) lable->SetActive(false);
    object().SetActive(false);
}

void Hand::SetPoint(Vec2 point, Vec2 pDirection) const {
    hand->transform().SetPosition(point);
    direction->transform().SetPosition((point + pDirection) / 2.0f);
    GameExtension::LookAt(direction->object(), {1, 0}, point);
    direction->SetSize({Distance(pDirection, point) * kArtUnitsPerWorldUnit, kLineWidth});
}

void Hand::Place() const {
    const Vec2 facing = FacingAt(from());
    skeletonGraphic->transform().SetLocalScale(facing);
    if (lable) lable->transform().SetLocalPosition(kLabelOffset * facing);
    goal->transform().SetPosition(to());
    SetPoint(MoveTowards(from(), to(), travelled_), anchor_());
}

Routine Hand::IESetPoint() {
    constexpr float kSpeed = 8;
    for (;;) {
        travelled_ = 0;
        co_await RealSeconds(skeletonGraphic->SetAnimation("push", 0, false).duration());
        while (travelled_ < Distance(from(), to())) {
            travelled_ += kSpeed * Time::realDelta();
            co_await NextFrame();
        }
        co_await RealSeconds(skeletonGraphic->SetAnimation("up", 0, false).duration());
    }
}

Hand& AddHand(Object& layer) {
    auto root = kit::Box(layer, "GuideHand").Hidden();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    auto& hand = root.Add<Hand>();
    hand.direction = kit::Surface(root, "ui/guide/trail", {0, kLineWidth})->rectTransform();
    auto goal = kit::Picture(root, "ui/guide/goal");
    goal.Add<kit::Spin>(50.0f);
    hand.goal = goal;

    auto tip = kit::Box(root, "Fingertip");
    hand.hand = tip;
    hand.skeletonGraphic = kit::Box(tip, "Glove").Add<Skeleton>("ui/hand");
    hand.skeletonGraphic->realTime = true;
    hand.lable = kit::Label(tip, "Gesture", {}, 52).Size(280, 70).Tint(kit::kGold);
    return hand;
}

}  // namespace hk
