/*
 * Shows where enemies will enter, with markers held on a border inside the screen and arrows
 * towards the real spots. DirectManager::CallDirect takes an indicator from the pool for each
 * entry and chains neighbours so that they keep apart. A tap on an indicator and the manager's
 * timer both end in GamePlay_SpawnEnemies::CallNextWave. DirectSos markers use the same border and
 * arrow, but last only as long as their condition holds.
 */
#include "game/battle/waves/direct.h"

#include "game/battle/waves/direct_details.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/cameras.h"

namespace hk {
namespace {

// Invoke and CancelInvoke find the timer by this name, so both must use it.
constexpr const char* kAutomaticCall = "CallNextWave";
/// From a marker's middle to its arrow.
constexpr float kTipAtRest = 70;
constexpr float kTipSelected = 75;

/// Puts `marker` at `place` with its arrow towards `target`, unless it is as good as there.
void PointAt(Object& marker, Object& arrow, Vec2 place, Vec2 target) {
    constexpr float kNear = 0.5f;
    marker.transform().SetPosition(place);
    // The arrow is drawn pointing up, so a target straight to the right turns it a quarter
    // clockwise.
    arrow.transform().SetRotation(Quaternion2D::FromToRotation({0, 1}, Normalized(target - place)));
    arrow.SetActive(Distance(place, target) > kNear);
}

// Needs a path with at least one point.
Vec2 EntryOf(const Direct* direct) {
    return direct->data().points->front();
}

/// Lines up indicators along one axis, each kept clear of the one before.
void Chain(std::vector<Direct*> directs, int axis, float sortDirection) {
    // A sortDirection of -1 turns the order round: entries at -3, 4 and 1 are then taken as 4, 1,
    // -3.
    std::ranges::stable_sort(directs, {},
                             [&](const Direct* direct) { return EntryOf(direct)[axis] * sortDirection; });
    // The first indicator gets no anchor, and a list of one or none is left alone.
    for (std::size_t i = 1; i < directs.size(); ++i) {
        directs[i]->transAnchor = directs[i - 1]->object();
        directs[i]->dirAnchor = {0, 0};
        // The push goes towards coordinate 0: a neighbour at -3 gives 1, one at 4 gives -1.
        directs[i]->dirAnchor[axis] = EntryOf(directs[i - 1])[axis] < 0 ? 1 : -1;
    }
}

/// Points up from the rim of a round marker.
Object& AddArrow(Object& marker) {
    auto arrow = kit::Box(marker, "Direction");
    kit::Picture(kit::Box(arrow, "Tip").At(0, kTipAtRest), "ui/battle/pointer").At(0, 18);
    return arrow;
}

void BuildDirect(Object& root) {
    root.SetLayer(kUiLayer);
    RectTransform::Of(root).SetSize({150, 150});
    auto& direct = root.Add<Direct>();
    auto body = kit::Box(root, "Body");
    direct.bodyObj = body;
    // Select sets the scale of Body, so the pulse has a box of its own.
    auto beating = kit::Box(body, "Beat");
    beating.Add<kit::Pulse>(0.09f, 0.9f);
    kit::Glow(beating, 300, kit::kBad);
    direct.directionObj = AddArrow(beating);
    direct.idleObj = kit::Picture(beating, "ui/buttons/round_danger", {146, 146});
    direct.activeObj = kit::Picture(beating, "ui/buttons/round_gold", {146, 146});
    direct.load = kit::Picture(beating, "ui/panels/ring", {158, 158});
    direct.load->fill = Image::Fill::Clockwise;
    direct.load->fillAmount = 0;
    kit::Icon(beating, "skull", 90).At(0, 6);
}

const Template kDirect("Direct", BuildDirect);

}  // namespace

void Direct::Select(bool selected) const {
    idleObj->SetActive(!selected);
    activeObj->SetActive(selected);
    bodyObj->transform().SetLocalScale(selected ? 1 : 0.85f);
    // child(0) is the Tip that AddArrow makes, which must therefore stay the first child of the
    // arrow.
    directionObj->child(0).transform().SetLocalPosition({0, selected ? kTipSelected : kTipAtRest});
}

void Direct::TurnOff() {
    // The indicator is pooled and may come back without a place in a chain. Follow must not hold
    // it against an old neighbour then.
    transAnchor = nullptr;
    object().SetActive(false);
}

void Direct::OnPointerClick(const PointerEvent& /*event*/) {
    GamePlay_SpawnEnemies::Instance->CallNextWave();
    AudioManager::PlaySoundStatic("click_ui");
}

void Direct::Update() {
    // Only the ring is driven here. The wave itself is called by the manager's timer.
    if (t_ <= 0) return;
    t_ -= Time::delta();
    load->fillAmount = progress();
}

void Direct::Follow() {
    constexpr float kGap = 1.2f;
    const Vec2 target = point_();
    Vec2 place = DirectManager::Instance->GetClosetPoint(target);
    for (int axis = 0; transAnchor && axis < 2; ++axis) {
        // Keeps the marker at least kGap from its neighbour on the side that dirAnchor names. With
        // the neighbour at 2 and a direction of -1 the limit is 0.8: a place of 1.5 moves to 0.8,
        // one of 0.3 stays. A direction of 0 leaves the axis free.
        const float limit = transAnchor->position()[axis] + dirAnchor[axis] * kGap;
        if (dirAnchor[axis] < 0) place[axis] = std::min(place[axis], limit);
        if (dirAnchor[axis] > 0) place[axis] = std::max(place[axis], limit);
    }
    PointAt(object(), *directionObj, place, target);
}

void DirectManager::CallDirect(const std::vector<DirectData>& directDatas, bool autoNextWave) {
    // Comes first because it lowers action_ and turns off the indicators in the list that is about
    // to be filled.
    ClearDirect();
    action_ = true;
    if (autoNextWave) Invoke(kAutomaticCall, duration, [this] { CallNextWave(); });

    // Entries with x within 10 of the middle and y more than 5 from it count as top or bottom. (3,
    // 7) is one; (3, 4) and (12, 7) go to the sides.
    std::vector<Direct*> topOrBottom;
    std::vector<Direct*> sides;
    for (const DirectData& data : directDatas) {
        const Vec2 header = data.points->front();
        auto& direct = PoolingManager::Take<Direct>(directSource, *directParent);
        direct.Init();
        direct.SetTime(autoNextWave ? duration : Direct::kNoCountdown);
        // The entry is captured by value, since the function outlives this loop. Converting on
        // each call lets the marker keep up when the main camera moves.
        direct.SetPoint([header] { return PositionChanger::Change(header, "main", "ui"); });
        direct.SetPath(*data.points);
        direct.SetData(data.enemyDatas);
        directObjs_.emplace_back(direct);
        (std::abs(header.x) < 10 && std::abs(header.y) > 5 ? topOrBottom : sides).push_back(&direct);
    }
    // Waits until the loop has filled all indicators, because Chain reads their data. Top and
    // bottom run from left to right, the sides from the top down.
    Chain(topOrBottom, 0, 1);
    Chain(sides, 1, -1);
}

void DirectManager::ClearDirect() {
    action_ = false;
    if (directObjs_.empty()) return;
    for (Direct* direct : std::exchange(directObjs_, {})) direct->TurnOff();
    CancelInvoke(kAutomaticCall);
}

void DirectManager::CallNextWave() {
    GamePlay_SpawnEnemies::Instance->CallNextWave();
}

void DirectSos::Setup(Vec2 point, std::function<bool()> condition, Action onDestroyed) {
    point_ = point;
    condition_ = std::move(condition);
    onDestroyed_ = std::move(onDestroyed);
    // Places the marker at once, so it is not seen at an old spot. If the condition already fails,
    // the marker goes off and onDestroyed_ is called within Setup.
    Follow();
}

void DirectSos::Follow() {
    // A missing condition counts as one that no longer holds.
    if (condition_ && condition_()) {
        PointAt(object(), *directionObj, DirectManager::Instance->GetClosetPoint(point_), point_);
    } else {
        object().SetActive(false);
        Call(onDestroyed_);
    }
}

void DirectBoundScaler::LateUpdate() {
    // A screen wider than the design makes the interface wider; a narrower one makes it taller.
    const float widening = (resolution.y * Screen::size().x) / (resolution.x * Screen::size().y);
    // For a design of 1000 by 2000, a screen of 1200 by 2000 gives 1.2 and stretches x by 1.2; one
    // of 800 by 2000 gives 0.8 and stretches y by 1.25.
    transform().SetLocalScale(scale_ * (widening >= 1 ? Vec2{widening, 1} : Vec2{1, 1 / widening}));
}

void BuildDirectSos(Object& root) {
    root.SetLayer(kUiLayer);
    RectTransform::Of(root).SetSize({130, 130});
    root.Add<DirectSos>().directionObj = AddArrow(root);
    kit::Picture(root, "ui/buttons/round_danger", {130, 130});
    kit::Icon(root, "warning", 80).At(0, 6).Add<kit::Pulse>(0.12f, 0.6f);
}

void AddWaveIndicators(Object& parent) {
    // Clear of the counters above, the corner buttons, and the heroes and items below.
    const std::vector<Vec2> area{{-430, -480}, {430, -480}, {430, 490}, {200, 690}, {-300, 730}, {-430, 600}};
    auto root = kit::Box(parent, "WaveIndicators").Fill();
    auto& manager = root.Add<DirectManager>();
    auto bound = kit::Box(root, "Bound");
    bound.Add<DirectBoundScaler>();
    // The border lies on the scaled box and so follows the screen's shape, while the indicators
    // hang from the root and keep their size.
    manager.bound = bound.Add<PolygonCollider>(area);
    manager.bound->SetEnabled(false);  // only measured against, never hit
    manager.directParent = root;
    manager.directSource = &kDirect;
    AddDirectShowEnemies(root);
}

}  // namespace hk
