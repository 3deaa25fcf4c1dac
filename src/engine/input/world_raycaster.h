#pragma once

#include "engine/input/raycast.h"

namespace hk {

/// Put on a camera, it lets fingers press the colliders which that camera sees. Only colliders with a
/// pointer handler on or above their object count, so a passing enemy never steals a tap. Of several, the
/// one in front (lowest z) is on top, and then the one whose middle is nearest.
class WorldRaycaster final : public Component, public Raycaster {
public:
    LayerMask mask = kAllLayers;

    Camera* eventCamera() const override { return Get<Camera>(); }
    int raycastOrder() const override { return 0; }
    std::vector<Object*> ObjectsAt(Vec2 point) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hk
