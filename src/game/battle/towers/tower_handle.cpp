#include "game/battle/towers/tower_handle.h"

#include "game/battle/towers/builder_table.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/widgets/cameras.h"
#include "game/foundation/widgets/phase_input.h"

namespace hk {

void TowerHandle::SelectTowerPoint(TowerPoint& point) {
    AudioManager::PlaySoundStatic("shovel");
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
    ring->transform().SetPosition(KeptOnScreen(position(), Vec2(kReach)));
}

Vec2 InterfacePosition(const TowerPoint& point) {
    return PositionChanger::Change(point.position(), "main", "ui");
}

Vec2 KeptOnScreen(Vec2 center, Vec2 halfSize) {
    const Rect view = CameraManager::GetCamera("ui").view();
    return glm::clamp(center, view.min + halfSize, view.max - halfSize);
}

}  // namespace hk
