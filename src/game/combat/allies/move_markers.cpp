/*
 * Turns a drag on a unit into a walking order. The source on the unit shows one of the scene's
 * shared markers and binds it to whom it commands; the marker then follows the finger, and a drop
 * passes the reachable point to its `Order`. Since markers are reused, `Setup` must run at each
 * drag, or the order would go to the previous unit.
 */
#include "game/combat/allies/move_markers.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "game/combat/allies/ally_motor.h"
#include "game/combat/allies/barracks.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/objects_manager.h"

namespace hk {
namespace {

/// Below this a unit would stand behind the portraits and the item bar.
constexpr float kLowestStand = -7.5f;
/// Above this it would stand behind the counters at the top, where no finger could pick it up again; on the
/// right, the pause and speed buttons reach further down.
constexpr float kHighestStand = 8;
constexpr float kButtonsLeftEdge = 4;
constexpr float kHighestStandUnderButtons = 7;

constexpr Color kHeroColor = Color::Hex(0xffe072);
constexpr Color kAllyColor = Color::Hex(0x9fd4ff);

template <class Marker>
Marker& AddMarker(Object& registry, std::string name, std::string_view sprite, Color ring) {
    const auto build = [&](Object& marker) {
        marker.Add<SpriteRenderer>("field/hero_marks/halo", DrawOrder::kMarker).paint.tint = ring;
        marker.Add<SpriteRenderer>(sprite, DrawOrder::kMarker + 1);
        marker.Add<Marker>();
        // Hidden until `Show` wakes it; a drop or a cancel hides it again.
        marker.SetActive(false);
    };
    return registry.AddChild(std::move(name), build).template Require<Marker>();
}

void AddUnitMarker(Object& registry, std::string name, Color color) {
    auto& marker = AddMarker<AllyDragObject>(registry, std::move(name), "field/hero_marks/aim", color);
    marker.line = marker.object().AddChild("Line");
    marker.line->Add<SpriteRenderer>("field/hero_marks/line", DrawOrder::kRange).paint.tint = color;
}

}  // namespace

void MoveMarker::OnDrop(Vec2 pos) {
    // `pos` is where the finger let go, not where the marker stands, so the limits have to be
    // applied here too.
    Order(Reachable(pos));
    object().SetActive(false);
}

Object& MoveMarker::ShowObject(std::string_view name) {
    const Ref<Object> marker = ObjectsManager::GetObject(name);
    marker->SetActive(true);
    return *marker;
}

void AllyDragObject::OnDrag(Vec2 pos) {
    MoveMarker::OnDrag(pos);
    // The base call comes first because the line is measured from the marker's new, limited place.
    // With the unit at (0, 0) and the marker at (0, 4), the line is centred on (0, 2) and
    // stretched to 4.
    line->transform().SetPosition((position() + target_->position()) / 2.0f);
    line->transform().SetLocalScale({1, Distance(position(), target_->position())});
    GameExtension::LookAt(*line, {0, -1}, position());
}

bool AllyDragObject::Active() {
    return target_ && target_->Require<Base_Data>().isLife();
}

Vec2 AllyDragObject::Reachable(Vec2 pos) const {
    // A drop at (5, 9) leads to (5, 7), one at (0, 9) to (0, 8).
    const float highest = pos.x > kButtonsLeftEdge ? kHighestStandUnderButtons : kHighestStand;
    return {pos.x, std::clamp(pos.y, kLowestStand, highest)};
}

void AllyDragObject::Order(Vec2 point) {
    target_->Require<Ally_Motor>().ForceMove(point);
}

void SoldierDragObject::Order(Vec2 point) {
    // Without a command to answer to, the drop orders nothing.
    if (itemSoldier_) itemSoldier_->SetPositionSoldiers(point);
}

Object* AllyGetMovement::CreateObject() {
    if (!Require<Base_Data>().isLife()) return nullptr;
    // Heroes and other allies share this marker type and differ in the name, which picks the
    // colour.
    auto& marker = MoveMarker::Show<AllyDragObject>(markerName());
    marker.Setup(object());
    return &marker.object();
}

Object* SoldierGetMovement::CreateObject() {
    if (!Require<Base_Data>().isLife()) return nullptr;
    auto& marker = MoveMarker::Show<SoldierDragObject>("SoldierDragObject");
    marker.Setup(itemSoldier_);
    return &marker.object();
}

Object* XRayCloneGetMovement::CreateObject() {
    auto& marker = MoveMarker::Show<XRayCloneDragObject>("XRayCloneDragObject");
    // The marker takes its own share of the group, so the group outlasts the clone that was
    // dragged.
    marker.Setup(group);
    return &marker.object();
}

void AddMoveMarkers(Object& registry) {
    constexpr std::string_view kFlag = "field/hero_marks/flag";

    // Each name and type here must match what a `CreateObject` or `ShowFor` asks of `Show`.
    AddUnitMarker(registry, "HeroDragObject", kHeroColor);
    AddUnitMarker(registry, "AllyDragObject", kAllyColor);
    AddMarker<SoldierDragObject>(registry, "SoldierDragObject", kFlag, kAllyColor);
    AddMarker<XRayCloneDragObject>(registry, "XRayCloneDragObject", kFlag, kAllyColor);
    AddMarker<TrooperDragObject>(registry, "TrooperDragObject", kFlag, kAllyColor);
}

}  // namespace hk
