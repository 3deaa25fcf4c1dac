/*
 * Narrows a physics query to objects with a pointer handler on their parent chain and sorts them
 * front to back; enabling and disabling the component joins and leaves the pointer system.
 */
#include "engine/input/world_raycaster.h"

#include <algorithm>

#include "engine/input/pointer_system.h"
#include "engine/physics/physics.h"

namespace hk {
namespace {

bool LeadsToHandler(const Object* object) {
    return object && (HandlesPointer(*object) || LeadsToHandler(object->parent()));
}

}  // namespace

std::vector<Object*> WorldRaycaster::ObjectsAt(Vec2 point) const {
    std::vector<Object*> objects;
    for (const Collider* collider : Physics::OverlapPoint(point, mask & eventCamera()->layers)) {
        Object* object = &collider->object();
        if (LeadsToHandler(object) && object->transform().z() >= Transform::kNearestZ)
            objects.push_back(object);
    }
    // Objects equal in both keys keep the query's enabling order, so full ties have a fixed order.
    std::ranges::stable_sort(objects, {}, [point](const Object* object) {
        return std::pair(object->transform().z(), DistanceSquared(object->position(), point));
    });
    return objects;
}

void WorldRaycaster::OnEnable() {
    World::System<PointerSystem>().Add(*this);
}

void WorldRaycaster::OnDisable() {
    World::System<PointerSystem>().Remove(*this);
}

}  // namespace hk
