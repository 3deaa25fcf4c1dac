#include "game/tutorial/hand.h"

#include <limits>

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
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
/// The glove is turned so that it comes from the side rather than from below, where a button keeps its price
/// and a stage its name.
constexpr float kTilt = 30;
/// The fingertip rests a little above the middle of the control's side, and just inside its edge.
constexpr float kTouchDegrees = 20;
constexpr float kTouchInside = 0.45f;
/// A place in the field is a tower's plinth or a unit, about this far across from its middle to its edge.
constexpr float kFieldReach = 0.45f;

/// The hand is mirrored where its wrist would leave the screen.
Vec2 FacingAt(Vec2 point) {
    constexpr float kRightSide = 3;
    constexpr float kRoomBelow = 2.4f;
    const bool low = point.y < CameraManager::GetCamera("ui").view().min.y + kRoomBelow;
    return {point.x > kRightSide ? -1 : 1, low ? -1 : 1};
}

float Area(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

/// Roughly what the glove and its caption cover, from a fingertip at `tip`, for a hand facing `facing`.
Rect GloveAt(Vec2 tip, Vec2 facing) {
    constexpr Rect kReachingUpLeft{{0.1f, -1.5f}, {2.3f, 0.1f}};
    const Vec2 a = tip + kReachingUpLeft.min * facing;
    const Vec2 b = tip + kReachingUpLeft.max * facing;
    return {glm::min(a, b), glm::max(a, b)};
}

/// How much of the glove would lie over the neighbours, or off the screen, which counts double.
float Covered(const Rect& glove, const std::vector<Rect>& neighbours) {
    float covered = 2 * (Area(glove) - Area(glove.Intersection(CameraManager::GetCamera("ui").view())));
    for (const Rect& neighbour : neighbours) covered += Area(glove.Intersection(neighbour));
    return covered;
}

/// The middle of a round or square box; of a wide one, the end on the glove's side, so that neither the ring
/// nor the hand lies on its caption. The glove comes from whichever corner leaves most of the neighbours in
/// sight, a ring menu's other slots say, and from the side that keeps its wrist on the screen where no corner
/// is better.
Spot::Place Beside(const Rect& box, const std::vector<Rect>& neighbours) {
    const Vec2 usual = FacingAt(box.center());
    const float reach = std::min(box.size().x, box.size().y) / 2;
    const float toEnd = std::max(box.size().x - box.size().y, 0.0f) / 2;
    Spot::Place best;
    float leastCovered = std::numeric_limits<float>::infinity();
    for (const Vec2 flip : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
        const Vec2 facing = usual * flip;
        const Vec2 point = box.center() + Vec2{toEnd * facing.x, 0};
        const Vec2 tip = point + Rotated({1, 0}, kTouchDegrees) * facing * reach * kTouchInside;
        const float covered = Covered(GloveAt(tip, facing), neighbours);
        if (covered < leastCovered) {
            best = {point, reach, facing};
            leastCovered = covered;
        }
    }
    return best;
}

Spot::Place BesideControl(const Object& control) {
    std::vector<Rect> neighbours;
    if (const Object* parent = control.parent()) {
        for (const Object* other : parent->children()) {
            const auto* rect = other->Get<RectTransform>();
            if (other != &control && rect && other->activeInHierarchy())
                neighbours.push_back(rect->WorldRect());
        }
    }
    return Beside(control.Require<RectTransform>().WorldRect(), neighbours);
}

/// A place in the field, as the interface camera sees it, kept on the screen.
Rect InTheUi(Vec2 fieldPoint) {
    constexpr float kMargin = 0.5f;
    const Rect view = CameraManager::GetCamera("ui").view();
    const Vec2 point =
        glm::clamp(PositionChanger::Change(fieldPoint, "main", "ui"), view.min + kMargin, view.max - kMargin);
    return Rect::Around(point, Vec2{2 * kFieldReach});
}

Spot::Place InTheField(Vec2 fieldPoint, const std::vector<Vec2>& neighbours) {
    std::vector<Rect> around;
    for (const Vec2 neighbour : neighbours) around.push_back(InTheUi(neighbour));
    return Beside(InTheUi(fieldPoint), around);
}

}  // namespace

Spot::Spot(Vec2 point) : read_([point] { return Place{point, 0, FacingAt(point)}; }) {}

Spot::Spot(Object& control) : read_([control = Ref<Object>(control)] { return BesideControl(*control); }) {}

Spot Spot::InField(Vec2 point, std::vector<Vec2> neighbours) {
    Spot spot;
    spot.read_ = [point, neighbours = std::move(neighbours)] { return InTheField(point, neighbours); };
    return spot;
}

Spot Spot::InField(Object& unit) {
    Spot spot;
    spot.read_ = [unit = Ref<Object>(unit)] { return InTheField(unit->position(), {}); };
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

Vec2 Hand::fingertip() const {
    return skeletonGraphic->position();
}

void Hand::Place() const {
    const Spot::Place start = from_.place();
    const Vec2 facing = start.facing;
    const float tilt = kTilt * facing.x * facing.y;
    const Vec2 touch = Rotated({1, 0}, kTouchDegrees) * facing * start.reach * kTouchInside;
    const Vec2 tip = touch * kArtUnitsPerWorldUnit;
    skeletonGraphic->transform().SetLocalPosition(tip);
    skeletonGraphic->transform().SetLocalRotation(tilt);
    skeletonGraphic->transform().SetLocalScale(facing);
    if (lable) lable->transform().SetLocalPosition(tip + Rotated(kLabelOffset * facing, tilt));
    goal->transform().SetPosition(to());
    SetPoint(MoveTowards(start.point, to(), travelled_), anchor_());
}

Routine Hand::IESetPoint() {
    constexpr float kSpeed = 8;
    for (;;) {
        travelled_ = 0;
        co_await RealSeconds(Play("push"));
        while (travelled_ < Distance(from(), to())) {
            travelled_ += kSpeed * Time::realDelta();
            co_await NextFrame();
        }
        co_await RealSeconds(Play("up"));
    }
}

float Hand::Play(const char* clip) const {
    ring->SetAnimation(clip, 0, false);
    return skeletonGraphic->SetAnimation(clip, 0, false).duration();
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
    hand.ring = kit::Box(tip, "Ring").Add<Skeleton>("ui/hand");
    hand.skeletonGraphic = kit::Box(tip, "Glove").Add<Skeleton>("ui/hand");
    for (Skeleton* part : {hand.ring.get(), hand.skeletonGraphic.get()}) part->realTime = true;
    hand.ring->ShowSlot("glove", false);
    hand.skeletonGraphic->ShowSlot("ring", false);
    hand.skeletonGraphic->ShowSlot("ripple", false);
    hand.lable = kit::Label(tip, "Gesture", {}, 52).Size(280, 70).Tint(kit::kGold);
    return hand;
}

}  // namespace hk
