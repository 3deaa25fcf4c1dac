/*
 * Hands each search to the current CollisionWorld: a rectangle picks the candidates and an exact
 * shape test decides.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"

namespace hk::Physics {

void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& found) {
    // The square also covers corners outside the circle, hence the second test: center (2, 3) with
    // radius 1 searches (1, 2) to (3, 4).
    CollisionWorld::Current().Query(
        {center - radius, center + radius}, mask, found,
        [&](const Collider& each) { return each.OverlapsCircle(center, radius); });
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    OverlapCircle(center, radius, mask, found);
    return found;
}

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask mask) {
    std::vector<Collider*> found;
    CollisionWorld::Current().Query(collider.bounds(), mask, found, [&](const Collider& each) {
        // Compared by address, since a collider would overlap itself.
        return &each != &collider && collider.Overlaps(each);
    });
    return found;
}

}  // namespace hk::Physics
