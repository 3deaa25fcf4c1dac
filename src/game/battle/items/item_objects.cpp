/*
 * Gives each kind of held item its behaviour when it is dropped. Most begin with Land, which shows
 * the item at the drop point and runs `action`, the slot's callback that spends it; the hell fire
 * runs `action` itself, once it has a target. The item then does its work, often by setting up an
 * area or an ally from another pool, and ends with PutAway. Items whose work takes time, the
 * poison and the soldiers, stay active but out of sight until it is finished.
 */
#include "game/battle/items/item_objects.h"

#include "game/battle/items/item_areas.h"
#include "game/battle/state/battle_data.h"
#include "game/combat/allies/move_markers.h"
#include "game/combat/core/animate.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/item_database.h"
#include "game/foundation/pooling.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/cameras.h"
#include "game/foundation/widgets/phase_input.h"

namespace hk {
namespace {

struct RoadPoint {
    /// None when there is no road nearby.
    const Lane* line = nullptr;
    // An index into `line`, with meaning only when `line` is set.
    int index = 0;
};

// Looks through every point of every lane for the closest one less than one unit away. On a tie
// the point found first is kept. Only the lanes' points are measured, not the stretches between
// them.
RoadPoint NearestRoadPoint(Vec2 pos) {
    constexpr float kReach = 1;
    RoadPoint nearest;
    float least = kReach;
    for (const Lane& line : Map::GetPoints()) {
        for (int i = 0; i < std::ssize(line); ++i) {
            const float distance = Length(line[i] - pos);
            if (distance >= least) continue;
            least = distance;
            nearest = {&line, i};
        }
    }
    return nearest;
}

void PlaySoldierVoice(int firstLine) {
    constexpr int kLastLine = 4;
    AudioManager::PlaySoundStatic(Format("soldier_voice{0}", Random::Range(firstLine, kLastLine + 1)));
}

void AnnounceAllies(Vec2 pos) {
    // The first line only suits an order to march.
    constexpr int kFirstGreeting = 2;
    PoolingManager::GetObjectPooled("SmokeSoldier", pos);
    PlaySoldierVoice(kFirstGreeting);
}

}  // namespace

void ItemObject::Land(Vec2 pos) {
    // A flick can leave the slot and lift within one frame, with the item still hidden over the slot.
    object().SetActive(true);
    transform().SetPosition(pos);
    Call(action);
}

// Moves the item far off in depth instead of switching it off, since switching it off would return
// it to the pool while its work still goes on.
void ItemObject::Withdraw() const {
    constexpr float kHiddenZ = -1000;
    transform().SetPosition({0, 0});
    transform().SetLocalZ(kHiddenZ);
}

template <class Area>
Area& AreaItem::TakeArea(Vec2 point) const {
    // The areas are pooled, so whatever an earlier use left behind has to be overwritten here and
    // by the caller before Action is called.
    auto& area = PoolingManager::Take<Area>(areaSource, point);
    area.layerOpponent = layerTarget;
    area.range = range;
    return area;
}

void ItemBomb::OnDrop(Vec2 pos) {
    Land(pos);
    auto& bomb = TakeArea<Bomb>(pos);
    // The bomb names this item as the source of its damage; the poison clouds name none.
    bomb.damager = {.damage = damage, .taker = this};
    bomb.Action();
    PutAway();
}

void ItemFreeze::OnDrop(Vec2 pos) {
    Land(pos);
    auto& circle = TakeArea<FreezeCircle>(pos);
    circle.timeFreeze = timeFreeze;
    circle.Action();
    PutAway();
}

void ItemPoison::OnBegin() {
    animate->SetAnimation(stateIdle, Track::kBase, true);
}

void ItemPoison::OnDrop(Vec2 pos) {
    Land(pos);
    // The item is already spent by now: Land ran its action before the throw begins.
    StartRoutine(IEAction(pos));
}

Routine ItemPoison::IEAction(Vec2 pos) {
    // Starts the throw and waits for as long as that animation lasts, so that the glass breaks and
    // the first cloud appears when it ends.
    const float flight = animate->SetAnimation(stateThrow, Track::kBase, false).duration();
    co_await Seconds(flight);
    AudioManager::PlaySoundStatic("glass_broken");
    SpawnPoison(pos);
    if (const RoadPoint road = NearestRoadPoint(pos); road.line) {
        // The flask has to vanish now, but the item must stay active while the spread runs. Away
        // from a road there is nothing to wait for, and it is put away at once.
        Withdraw();
        co_await IESpread(road.line, road.index);
    }
    PutAway();
}

Routine ItemPoison::IESpread(const Lane* line, int index) {
    constexpr int kCloudsEachWay = 3;
    constexpr float kInterval = 0.2f;
    // Goes back along the lane from the point beside the drop, and never as far as point 0. From
    // index 10 the clouds appear at 9, 8 and 7; from index 2 only at 1. The drop itself already
    // has its cloud.
    for (int i = index - 1; i >= std::max(index - kCloudsEachWay, 1); --i) {
        SpawnPoison((*line)[i]);
        co_await Seconds(kInterval);
    }
    // Then goes the other way, up to the lane's last point: with 12 points and an index of 10,
    // only 11 gets a cloud.
    for (int i = index + 1; i <= index + kCloudsEachWay && i < std::ssize(*line); ++i) {
        SpawnPoison((*line)[i]);
        co_await Seconds(kInterval);
    }
}

void ItemPoison::SpawnPoison(Vec2 point) const {
    auto& cloud = TakeArea<Poison>(point);
    cloud.damager = {.damage = damage};
    cloud.time = time;
    cloud.canSlow = true;
    cloud.Action();
}

void ItemGold::OnDrop(Vec2 pos) {
    Land(pos);
    GamePlay_Data::SetGold(GamePlay_Data::Gold() + gold);
    PoolingManager::GetObjectPooled(goldSource, pos);
    PutAway();
}

void ItemHellFire::OnDrag(Vec2 pos) {
    ItemObject::OnDrag(pos);
    // The target is found anew at each move, so one that the finger has left is forgotten.
    target_ = nullptr;
    for (Object* under : PhaseInput::OverlapObjects(CameraManager::GetCamera("ui").WorldToScreen(pos))) {
        target_ = under->Get<IHellFire>();
        if (target_) return;
    }
}

void ItemHellFire::OnDrop(Vec2 pos) {
    // Looks once more at the drop point itself, so that the target does not depend on where the
    // last move ended.
    OnDrag(pos);
    if (target_ && target_->CanHellFire()) {
        target_->HellFire(timeHellFire);
        // Runs only when the target accepts the fire. A miss skips it, and the item goes back to
        // its pool unspent.
        Call(action);
    }
    PutAway();
}

void ItemSoldier::OnDrop(Vec2 pos) {
    Land(pos);
    soldiers_ = std::make_shared<Squad>();
    // Connected before any soldier joins, so that the squad's end is not missed. It is what
    // finally puts this item away.
    soldiers_->onEmptied.Add(*this, [this] { PutAway(); });
    for (const Vec2 offset : Squad::kOffsets) {
        auto& soldier = PoolingManager::Take<ObjectInit>(soldierSource, pos + offset);
        soldier.InitObject();
        soldiers_->Add(soldier.object());
        // Gives the soldier this item as its commander, through which SetPositionSoldiers is
        // reached; that is why the item must outlive the drop.
        soldier.Require<SoldierGetMovement>().Setup(*this);
    }
    AnnounceAllies(pos);
    Withdraw();
}

void ItemSoldier::SetPositionSoldiers(Vec2 point) {
    // Starting at 1 lets in the marching line that the greeting leaves out.
    PlaySoldierVoice(1);
    soldiers_->Move(point);
}

void ItemSupport::OnDrop(Vec2 pos) {
    Land(pos);
    PoolingManager::Take<ObjectInit>(source, pos).InitObject();
    AnnounceAllies(pos);
    PutAway();
}

}  // namespace hk
