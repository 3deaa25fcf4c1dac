#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"

/// Questions about the fingers, for code that polls. The mouse counts as one finger, and when no finger is
/// down "the pointer" is where the mouse is.
namespace hk::PhaseInput {

/// Some finger came down this frame.
bool IsTouchDown();
/// Some finger was lifted this frame.
bool IsTouchUp();

/// Some finger is over `target` or one of its descendants, even if that is covered.
bool IsPointerOverObject(const Object& target);
/// Some finger is over something on one of these layers.
bool IsPointerOverObject(LayerMask mask = kAllLayers);
bool IsPointerOverObject(const Touch& touch, LayerMask mask);

/// Everything that a finger at this screen point would hit, topmost first.
std::vector<Object*> OverlapObjects(Vec2 screenPoint);

}  // namespace hk::PhaseInput
