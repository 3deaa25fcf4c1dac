#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace hk {

namespace TargetSelected {

/// The enemy that the player tapped last, which every attacker prefers for as long as it is on the field.
inline Ref<Object> target;

}  // namespace TargetSelected

/// Lets the player mark its enemy by tapping it.
class TargetCatcher final : public Component, public IPointerClickHandler {
public:
    Ref<Object> selectedObj;

    void Selected(bool value) const { selectedObj->SetActive(value); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override { Selected(false); }
    void OnDisable() override;
};

}  // namespace hk
