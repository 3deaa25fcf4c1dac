/*
 * Runs the barracks, its soldiers and the marker that moves its flag. A tower's life begins with
 * placing the flag and filling the squad; after that a routine plays the training clip whenever a
 * place is free, and the clip's event lets the soldier out. Soldiers report their end through
 * `onDestroyed`, which frees their place. Each change of flag or squad goes through `SortSoldier`,
 * which sends everyone to a slot around the flag.
 */
#include "game/combat/allies/barracks.h"

#include <limits>
#include <utility>

#include "game/battle/map/map.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/allies/ally_builder.h"
#include "game/combat/allies/ally_health.h"
#include "game/combat/allies/ally_motor.h"
#include "game/combat/allies/support.h"
#include "game/combat/towers/tower_builder.h"
#include "game/combat/towers/tower_level.h"
#include "game/combat/towers/tower_states.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

// Compares the points of the lanes, not the stretches between them. Without any road the answer is
// `from` itself, which puts the flag on the tower.
Vec2 NearestRoadPoint(Vec2 from) {
    Vec2 nearest = from;
    float least = std::numeric_limits<float>::infinity();
    for (const Lane& road : Map::GetPoints()) {
        for (const Vec2& point : road) {
            if (Distance(from, point) >= least) continue;
            least = Distance(from, point);
            nearest = point;
        }
    }
    return nearest;
}

/// Where soldier `index` of `count` stands, from the flag: in rows, each staggered by half a place.
Vec2 FormationSlot(int index, int count) {
    constexpr float kSpacing = 0.5f;

    // Three soldiers give 2 rows and 2 columns. Their slots are (-0.25, -0.25), (0.25, -0.25) and,
    // in the staggered second row, (0, 0.25). The added 1 keeps both numbers above zero, so
    // neither division can fail.
    const int rows = static_cast<int>(std::sqrt(count)) + 1;
    const int columns = count / rows + 1;
    const int row = index / columns;
    // Row 1 shifts by half a place and row 2 by a whole one; at row 4 the shift starts over from
    // 0.
    const float stagger = std::fmod(0.5f * static_cast<float>(row), 2.0f);
    return (Vec2(index % columns, row) + Vec2{stagger, 0} + 0.5f - Vec2(columns, rows) / 2.0f) * kSpacing;
}

void BuildBarracks(Object& root) {
    const TowerParts parts = BuildTower(root, TowerID::trooper);
    root.Add<Body>().body = parts.body;
    root.Add<Trooper_Attack>().soldierSource = &Templates::Get("TrooperSoldier");
}

void BuildTrooperSoldier(Object& soldier) {
    soldier.Add<TrooperSoldier_Data>();
    BuildAllyBody(soldier, "allies/trooper", 0.6f);
    soldier.Add<Ally_Motor>();
    soldier.Add<Ally_TakeDamage>();
    soldier.Add<Soldier_Appear>();
    AddAllyAttack<TrooperSoldier_Attack>(soldier, {"slash", "thrust"}, kRoadOnly);
    AddAllyDeath(soldier, "soldier_die");
    AddDragSource<TrooperGetMovement>(soldier);
}

}  // namespace

void Trooper_Attack::Awake() {
    object().GetInChildren<BaseAnimate>()->AddEventOf(stateAttack, *this, [this] { OnTrained(); });
    Require<Tower_Data>().onLevelChanged.Add(*this, &Trooper_Attack::OnLevelChanged);
    Require<Tower_HellFire>().onHellFire.Add(*this, &Trooper_Attack::GenerateFullSoldier);
}

int Trooper_Attack::maxSoldier() const {
    const auto& data = Require<Tower_Data>();
    const auto& stats = data.Stats<TrooperData>();
    return stats.countTrooper + (data.HasIntrinsic(1) ? stats.countTrooperIntrinsic1 : 0);
}

float Trooper_Attack::range() const {
    return Require<Tower_Data>().Stats().range;
}

std::unique_ptr<BaseData> Trooper_Attack::GetSoldierData(int level) const {
    // Asks the template's prototype, so the stats of a level can be read without a soldier on the
    // field.
    return soldierSource->prototype().Require<TrooperSoldier_Data>().CaculateData(level);
}

void Trooper_Attack::OnObjectInited() {
    // Until this is set, `OnLevelChanged` does nothing, so a level given before the life begins
    // brings out no soldiers around a flag not yet placed.
    activate_ = true;
    // With the nearest road point 5 away and a range of 3, the flag stands 3 from the tower, on
    // the way to the road.
    ChangeFlag(MoveTowards(position(), NearestRoadPoint(position()), range()));
    StartRoutine(IETrain());
}

void Trooper_Attack::OnObjectDestroyed() {
    // The list is emptied first because each soldier's end calls `RemoveSoldier`, which would
    // otherwise erase from the list while this loop walks it.
    for (Object* soldier : std::exchange(soldiers_, {})) soldier->Require<ObjectInit>().DestroyObject();
    activate_ = false;
}

void Trooper_Attack::ChangeFlag(Vec2 point) {
    pointFlag_ = point;
    Require<Body>().RotateTo(point);
    SortSoldier();
}

Routine Trooper_Attack::IETrain() {
    GenerateFullSoldier();
    for (;;) {
        co_await Until([this] { return canAttack(); });
        // This only starts the clip. The soldier comes from `OnTrained` at the clip's event, and
        // the wait below spaces out the rounds.
        object().GetInChildren<BaseAnimate>()->ForceAnimation(stateAttack, Track::kAttack);
        co_await Seconds(Require<Tower_Data>().Stats().timeAttack);
    }
}

bool Trooper_Attack::canAttack() const {
    return object().activeSelf() && !Require<Tower_Activation>().IsDeactivate() && !full();
}

void Trooper_Attack::OnTrained() {
    // An upgrade or hell fire may have filled the squad while the doors were opening.
    if (full()) return;
    CreateSoldier();
    SortSoldier();
}

void Trooper_Attack::OnLevelChanged() {
    if (!activate_) return;
    GenerateFullSoldier();
    for (const Object* soldier : soldiers_) {
        // A new level refills the hit points, which would raise the dying for their last moments.
        auto& data = soldier->Require<TrooperSoldier_Data>();
        if (data.isLife()) data.SetLevel(Require<Tower_Data>().Level());
    }
}

void Trooper_Attack::GenerateFullSoldier() {
    while (!full()) CreateSoldier();
    SortSoldier();
}

void Trooper_Attack::CreateSoldier() {
    const auto& tower = Require<Tower_Data>();
    auto& life = PoolingManager::Take<ObjectInit>(soldierSource, position());
    // Assigned rather than added, so a soldier reused from the pool answers to this barracks and
    // not to an earlier one.
    life.onDestroyed = Guarded(*this, [this](Object& gone) { RemoveSoldier(gone); });
    life.Require<TrooperGetMovement>().Setup(*object().GetInParent<TowerPoint>());
    auto& data = life.Require<TrooperSoldier_Data>();
    data.towerDatabase = dynamic_cast<const TrooperDatabase*>(tower.database);
    data.SetLevel(tower.Level());
    // Comes after the links, the database and the level, so that the new life begins with all of
    // them in place.
    life.InitObject();
    soldiers_.emplace_back(life.object());
}

void Trooper_Attack::SortSoldier() const {
    const int count = static_cast<int>(soldiers_.size());
    for (int i = 0; i < count; ++i) {
        // This is a full order: a soldier that is fighting lets go of its target, and its slot
        // becomes its new stand point.
        soldiers_[i]->Require<Ally_Motor>().ForceMove(pointFlag_ + FormationSlot(i, count));
    }
}

Object& TrooperDragObject::ShowFor(TowerPoint& towerPoint) {
    auto& marker = Show<TrooperDragObject>("TrooperDragObject");
    marker.Setup(towerPoint);
    return marker.object();
}

// Needs a barracks standing on the point; `CreateObject` checks for one before it shows the
// marker.
void TrooperDragObject::Setup(TowerPoint& towerPoint) {
    towerPoint_ = towerPoint;
    attack_ = towerPoint.Tower()->Require<Trooper_Attack>();
    towerPoint.ShowRange(true);
}

void TrooperDragObject::OnCancel() {
    towerPoint_->ShowRange(false);
    MoveMarker::OnCancel();
}

Vec2 TrooperDragObject::Reachable(Vec2 pos) const {
    return MoveTowards(towerPoint_->position(), pos, attack_->range());
}

void TrooperDragObject::Order(Vec2 point) {
    attack_->ChangeFlag(point);
    // A drop does not pass through `OnCancel`, so the range has to be hidden here as well.
    towerPoint_->ShowRange(false);
}

void TrooperGetMovement::Setup(TowerPoint& towerPoint) {
    towerPoint_ = towerPoint;
    hellFire = towerPoint.Tower()->Require<Tower_HellFire>();
}

void TrooperGetMovement::OnSelect(bool selected) {
    ShowRange(selected);
    // Hell fire sits on the same object as the attack, so it leads from a soldier to its squad.
    const auto* barracks = hellFire ? hellFire->Get<Trooper_Attack>() : nullptr;
    if (!barracks) return;
    // The others get `ShowRange`, not `OnSelect`, which would call the whole squad again without
    // end.
    for (const Object* soldier : barracks->soldiers())
        soldier->Require<TrooperGetMovement>().ShowRange(selected);
}

Object* TrooperGetMovement::CreateObject() {
    // The barracks may have been sold since this soldier was selected.
    const bool stands = towerPoint_->Tower() && towerPoint_->Tower()->Get<Trooper_Attack>();
    return stands ? &TrooperDragObject::ShowFor(*towerPoint_) : nullptr;
}

float TrooperSoldier_Attack::timeAttack() const {
    // Empty until `Setup` has run; the soldier then keeps its plain attack time.
    const Tower_HellFire* hellFire = Require<TrooperGetMovement>().hellFire;
    return Soldier_Attack::timeAttack() * (hellFire ? hellFire->periodFactor() : 1);
}

void RegisterBarracksTemplates() {
    // `BuildBarracks` looks up its soldier by the second name, so the two must change together.
    Templates::Add("Tower_trooper", BuildBarracks);
    Templates::Add("TrooperSoldier", BuildTrooperSoldier);
}

}  // namespace hk
