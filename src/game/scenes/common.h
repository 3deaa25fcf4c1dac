#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hk {

class Camera;
class EffectManager;

/// The parts of a scene that its builder goes on from. The four layers fill the canvas, and are listed from
/// back to front; rewards, notices, the busy overlay, videos and the curtain come over them all.
struct Common {
    /// Registered as "main". It sees, and lets fingers press, all but the interface; it has no `CameraFit`.
    Camera& mainCamera;
    /// Registered as "ui".
    Camera& uiCamera;
    /// Give it the counters that icons fly to.
    EffectManager& effects;

    /// What is always on screen: the battle's HUD, the menu's tabs.
    Object& hud;
    Object& boards;
    Object& popups;
    /// For tutorials.
    Object& guides;

    /// Adds a closed board or popup. It fills the canvas by the time `build` gets it.
    Object& AddBoard(std::string name, const Builder& build) const;
    Object& AddPopup(std::string name, const Builder& build) const;
};

/// Builds what every scene holds: cameras, canvas, pools, the board and popup hosts, the common popups, the
/// effect manager, the busy overlay and the curtain.
Common BuildCommon(Object& scene);

}  // namespace hk
