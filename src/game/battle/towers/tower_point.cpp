/*
 * Sets up the tower points of a map and carries out what happens to the tower on one of them.
 * AddTowerPoints makes the manager and the points from the map layout, and a spot that names a
 * tower also gets a component that builds it on Start through the same Build that other callers
 * use. A tap only animates the plinth and hands the point to TowerHandle. Build fills tower_ and
 * database_ together and Clear empties them together, so a check of free() covers both. The
 * preview is held apart in towerTry_, which leaves the point free while it shows.
 */
#include "game/battle/towers/tower_point.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "game/battle/towers/tower_handle.h"
#include "game/combat/towers/tower_attack.h"
#include "game/combat/towers/tower_states.h"
#include "game/combat/towers/tower_view.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/layers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

constexpr float kSellShare = 0.7f;
constexpr float kPopInInterval = 0.05f;
constexpr float kTapRadius = 0.7f;

Object& AddHellFireMarker(Object& root) {
    Object& marker = root.AddChild("HellFireHighlight");
    marker.Add<SpriteRenderer>("field/tower_marks/target", DrawOrder::kBar);
    auto& anim = marker.Add<Animator>();
    anim.realTime = true;
    // One pass swells the marker to 1.12 and back while it makes a quarter turn. The next pass
    // starts again from 0 degrees, so the loop looks smooth only with a picture that is unchanged
    // by a quarter turn.
    anim.AddState("beckon", 1)
        .Scale(marker, {{0, 1}, {0.5f, 1.12f}, {1, 1}})
        .Rotate(marker, {{0, 0, Ease::linear}, {1, -90}})
        .Loop();
    marker.SetActive(false);
    return marker;
}

void BuildTowerPoint(Object& root, const MapLayout::TowerSpot& spot) {
    root.SetLayer(Layers::TowerPoint);
    root.transform().SetLocalPosition(spot.position);
    root.Add<CircleCollider>(kTapRadius);

    auto& point = root.Add<TowerPoint>();
    // TowerPoint::Awake reads this flag and disableObj, so both have to be set before it runs.
    point.disableOnHardMode = spot.disableOnHardMode;
    point.body = root.AddChild("Plinth");
    point.body->Add<Skeleton>("towers/point", DrawOrder::kTower);
    point.body->Add<TowerPointAnimate>();
    // A child of the plinth, so that ShowBody hides and shows the two together.
    point.disableObj = point.body->AddChild("Closed");
    point.disableObj->Add<SpriteRenderer>("units/towers/base/closed", DrawOrder::kTower);
    point.towerParent = root.AddChild("TowerParent");
    point.hellFireHighlightObj = AddHellFireMarker(root);

    if (spot.tower.empty()) return;
    const auto towerID = MemberNamed<TowerID>(spot.tower);
    // Fails while the map is being built, both for an unknown name and for an id without a
    // catalogue entry. TowerPoint_BuildInit relies on this when it dereferences the entry.
    if (!towerID || !ResourcesData::GetTowerDatabase(*towerID)) {
        throw AssetError(Format("tower point {0}: there is no tower \"{1}\"", spot.name, spot.tower));
    }
    root.Add<TowerPoint_BuildInit>().towerID = *towerID;
}

}  // namespace

void TowerPointAnimate::Action() const {
    // Without a mix time the bounce starts from its first pose, even if a tap comes while the last
    // one is still playing.
    Require<Skeleton>().SetAnimation(stateAction, 0, false, {.mixDuration = 0});
}

Tower_Data* TowerPoint::data() const {
    return tower_ ? tower_->Get<Tower_Data>() : nullptr;
}

// None for a free point and also for a tower without a Tower_Attack, so one check covers both
// cases.
Tower_Attack* TowerPoint::attack() const {
    return tower_ ? tower_->Get<Tower_Attack>() : nullptr;
}

int TowerPoint::cost() const {
    int spent = 0;
    // Adds up the prices of the levels from the current one down to 1. A free point starts at 0
    // and skips the loop, so the null database_ is not touched. Prices of 50 and 75 make 125, and
    // the share of 87.5 is cut to 87.
    for (int level = free() ? 0 : data()->Level(); level >= 1; --level) spent += database_->GetPrice(level);
    return static_cast<int>(static_cast<float>(spent) * kSellShare);
}

int TowerPoint::priceUpgrade() const {
    return free() ? 0 : database_->GetPrice(data()->Level() + 1);
}

TypeFindTarget TowerPoint::typeFindTarget() const {
    return attack() ? attack()->typeFindTarget : TypeFindTarget::nearest;
}

void TowerPoint::SetTypeFindTarget(TypeFindTarget value) const {
    if (attack()) attack()->typeFindTarget = value;
}

void TowerPoint::ResetTarget() const {
    if (attack()) attack()->ResetTarget();
}

bool TowerPoint::IsClosed() const {
    return disableOnHardMode && GameSetup::gameLevel != GameLevel::normal;
}

void TowerPoint::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    body->Require<TowerPointAnimate>().Action();
    TowerHandle::SelectTowerPoint(*this);
}

void TowerPoint::Try(const TowerDatabase& entry) {
    // Drops an earlier preview first, as towerTry_ can hold only one.
    RemoveTry();
    auto& preview = PoolingManager::Take<Tower_Data>(*entry.source, *towerParent);
    preview.SetLevel(1);
    preview.Require<hk::Tower>().ShowRange(true);
    towerTry_ = preview.object();
}

void TowerPoint::RemoveTry() {
    Object* preview = std::exchange(towerTry_, nullptr);
    if (!preview) return;
    preview->SetActive(false);
    // The preview came from the pool, so its range is switched off too, or it could still be
    // showing when the object is used again.
    preview->Require<hk::Tower>().ShowRange(false);
}

bool TowerPoint::Build(const TowerDatabase& entry) {
    // Nothing has changed yet when this refuses, so a caller that charges gold must look at the
    // result first.
    if (!activate_ || !free()) return false;
    // The preview goes first, so that it is not seen under the tower's entrance while a guide holds the menu.
    RemoveTry();
    database_ = &entry;
    auto& life = PoolingManager::Take<ObjectInit>(*entry.source, *towerParent);
    tower_ = life.object();
    // Runs after tower_ and database_ are set, so that whatever it sets off already finds the
    // point occupied.
    life.InitObject();
    AudioManager::PlaySoundStatic("build_complete");
    PoolingManager::GetObjectPooled("SmokeBuildTower", position());
    return true;
}

void TowerPoint::Upgrade() const {
    // Only a free point is refused. Gold and the highest level are for the caller to check.
    if (free()) return;
    data()->SetLevel(data()->Level() + 1);
    AudioManager::PlaySoundStatic("upgrade_success");
    PoolingManager::GetObjectPooled("UpgradeTower", position());
}

void TowerPoint::Clear() {
    if (free()) return;
    // The tower is shut down and detached while tower_ still leads to it. Anyone who needs cost()
    // must read it before Clear, since a free point gives 0.
    tower_->Require<ObjectInit>().DestroyObject();
    tower_->SetParent(nullptr);
    tower_ = nullptr;
    database_ = nullptr;
    PoolingManager::GetObjectPooled("SmokeTower", position());
}

void TowerPoint::ShowRange(bool value) const {
    if (tower_) tower_->Require<hk::Tower>().ShowRange(value);
}

void TowerPoint::ShowNextRange(bool value) const {
    if (tower_) tower_->Require<hk::Tower>().ShowNextRange(value);
}

void TowerPoint::ShowRangeScaler(float start, float end) const {
    if (tower_) tower_->Require<hk::Tower>().ShowRangeScaler(start, end);
}

void TowerPoint::Deactivate(float time, const std::string& effectName) const {
    if (tower_) tower_->Require<Tower_Activation>().Deactivate(time, effectName);
}

void TowerPoint::HellFire(float time) {
    if (tower_) tower_->Require<Tower_HellFire>().HellFire(time);
}

void TowerPoint_BuildInit::Start() {
    Require<TowerPoint>().Build(*ResourcesData::GetTowerDatabase(towerID));
}

void TowerPointManager::Awake() {
    towerPoints_ = object().GetAllInChildren<TowerPoint>();
    // The list is made once. A point that is inactive now stays out of the pop-in, the search by
    // name and the locking below.
    std::erase_if(towerPoints_, [](const TowerPoint* point) { return !point->object().activeInHierarchy(); });
}

Routine TowerPointManager::IEPopIn() {
    // Hides all plinths before the first one returns. Showing a body enables its
    // TowerPointAnimate, which plays the bounce. With ten points the last appears after nine
    // waits, about 0.45 seconds.
    for (const TowerPoint* point : towerPoints_) point->ShowBody(false);
    for (const TowerPoint* point : towerPoints_) {
        point->ShowBody(true);
        co_await Seconds(kPopInInterval);
    }
}

TowerPoint* TowerPointManager::GetTowerPoint(std::string_view name) {
    for (TowerPoint* point : GetTowerPoints()) {
        if (point->object().name() == name) return point;
    }
    return nullptr;
}

void TowerPointManager::ActiveOnly(std::string_view towerPointName) {
    // A name that matches no point locks the whole list, against Build as well as taps, until
    // ActiveAll or another call opens it.
    for (TowerPoint* point : GetTowerPoints()) point->Activate(point->object().name() == towerPointName);
}

void TowerPointManager::ActiveAll() {
    for (TowerPoint* point : GetTowerPoints()) point->Activate(true);
}

void AddTowerPoints(Object& root, const std::vector<MapLayout::TowerSpot>& spots) {
    root.AddChild("TowerPoints", [&spots](Object& points) {
        // The points are made in the same callback as the manager, because its Awake must find
        // them below it.
        points.Add<TowerPointManager>();
        for (const MapLayout::TowerSpot& spot : spots) {
            points.AddChild(spot.name, [&spot](Object& point) { BuildTowerPoint(point, spot); });
        }
    });
}

}  // namespace hk
