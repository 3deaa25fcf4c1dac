#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace hk {

struct RaycastHit {
    Ref<Object> object;
    Ref<Camera> camera;
};

/// Something that fingers can hit things in: a canvas, or the colliders that a camera sees.
class Raycaster {
public:
    virtual ~Raycaster() = default;
    /// The camera it is seen through; none while it takes no part.
    virtual Camera* eventCamera() const = 0;
    /// Among the raycasters of one camera, the higher is on top.
    virtual int raycastOrder() const = 0;
    /// The objects at that point of the world, topmost first.
    virtual std::vector<Object*> ObjectsAt(Vec2 point) const = 0;
};

/// Everything at a screen point, through interface and world alike, topmost first.
std::vector<RaycastHit> Raycast(Vec2 screenPoint);

/// A screen point at which a tap would really reach `target`: its own handler, one of its descendants, or
/// the handler it is a part of. None if it is hidden, covered, switched off or off the screen. Fewer probes
/// across it are quicker, but miss a target that is partly covered: one tries its middle alone.
std::optional<Vec2> FindTapPoint(Object& target, int probesAcross = 7);

struct TapTarget {
    Ref<Object> object;
    Vec2 point{};
};

/// Every object with a press or click handler that a tap can reach now, in hierarchy order.
std::vector<TapTarget> TapTargets();

}  // namespace hk
