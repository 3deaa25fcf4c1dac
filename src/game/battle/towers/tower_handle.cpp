/*
 * Opens the menu that suits a tapped tower point and holds the placement shared by both menus. A
 * free point gets the build menu, any other the upgrade menu. MoveTo puts the menu at the point
 * and shifts the ring onto the screen; ArrangeButtons then reads the ring's place, so it must run
 * afterwards.
 */
#include "game/battle/towers/tower_handle.h"

#include "engine/render/sprite.h"
#include "game/battle/towers/builder_table.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/widgets/cameras.h"
#include "game/foundation/widgets/phase_input.h"

namespace hk {
namespace {

/// With less room beside the ring's middle, five buttons would overlap.
constexpr float kLeastSideRoom = 1.7f;

}  // namespace

void TowerHandle::SelectTowerPoint(TowerPoint& point) {
    AudioManager::PlaySoundStatic("shovel");
    // The cast gives the conditional a common type, as the two tables are unrelated apart from
    // their base.
    TowerHandleTable& table =
        point.free() ? static_cast<TowerHandleTable&>(*Instance->builderTable) : *Instance->upgraderTable;
    table.Setup(&point);
}

void TowerHandleTable::Update() {
    if (PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverObject(object())) Setup(nullptr);
}

void TowerHandleTable::MoveTo(TowerPoint* point) {
    towerPoint = point;
    object().SetActive(point != nullptr);
    if (!point) return;
    transform().SetPosition(InterfacePosition(*point));
    // Set anew at each opening, so a shift made for an earlier point does not linger.
    ring->transform().SetPosition(KeptOnScreen(position(), {kLeastSideRoom, kReach}));
}

void TowerHandleTable::ArrangeButtons() const {
    std::vector<Ref<Object>> shown = buttons;
    // Works on a copy: hidden buttons take up no place, yet keep their position in the original
    // order.
    std::erase_if(shown, [](const Object* button) { return !button->activeSelf(); });

    // Angles are counted from the direction that leads away from the nearer side.
    const Rect view = CameraManager::GetCamera("ui").view();
    const float fromMiddle = ring->position().x - view.center().x;
    const float inwards = fromMiddle > 0 ? 180 : 0;
    const int count = static_cast<int>(shown.size());
    std::vector<float> angles;
    float widest = 0;
    for (int i = 0; i < count; ++i) {
        const int degrees = 90 + 360 * i / count;
        angles.push_back(DeltaAngle(inwards, static_cast<float>(degrees)));
        widest = std::max(widest, std::abs(angles.back()));
    }

    const float room = view.size().x / 2 - std::abs(fromMiddle) - (kReach - kRadius);
    // The widest angle from the inward direction at which a button still fits. With the ring 1.7
    // from the side, room is 1.7 - 0.8 = 0.9, half the radius, which allows 120 degrees. Five
    // buttons reach 162, so squeeze is about 0.74 and their spacing shrinks from 72 to 53 degrees.
    // With room of 1.8 or more, 180 is allowed and nothing is squeezed.
    const float allowed = Degrees(std::acos(-Clamp01(room / kRadius)));
    const float squeeze = std::min(1.0f, allowed / widest);
    for (int i = 0; i < count; ++i) {
        shown[i]->transform().SetLocalPosition(DirectionOf(inwards + angles[i] * squeeze) * kRadius *
                                               kArtUnitsPerWorldUnit);
    }
}

Vec2 InterfacePosition(const TowerPoint& point) {
    return PositionChanger::Change(point.position(), "main", "ui");
}

Vec2 KeptOnScreen(Vec2 center, Vec2 halfSize) {
    const Rect view = CameraManager::GetCamera("ui").view();
    // The box must not be larger than the view, or the lower limit would exceed the upper one.
    return glm::clamp(center, view.min + halfSize, view.max - halfSize);
}

}  // namespace hk
