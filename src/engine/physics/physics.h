#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Finds active colliders at their current positions, in the order in which they were enabled. The
/// pointers are good until the end of the frame.
namespace hk::Physics {

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
/// The same into `found`, whose memory is reused: for what searches often.
void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& found);
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
/// Leaves out `collider` itself, which need not be active.
std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask mask = kAllLayers);

}  // namespace hk::Physics
