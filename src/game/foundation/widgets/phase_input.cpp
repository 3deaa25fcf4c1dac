/*
 * Answers polling questions from the current touches and from raycasts, storing nothing between
 * calls. Phase questions scan the touches. Pointer questions test the full list of hits at a
 * point, not just the topmost, so a covered object still counts.
 */
#include "game/foundation/widgets/phase_input.h"

#include <algorithm>

#include "engine/input/raycast.h"

namespace hk::PhaseInput {
namespace {

bool AnyTouchIs(TouchPhase phase) {
    // Zooming with the wheel is not a tap, and must not close a menu like one.
    return std::ranges::any_of(Input::Touches(),
                               [phase](const Touch& each) { return each.phase == phase && !each.fromWheel; });
}

template <class Test>
bool AnyUnderPointer(Test test) {
    const auto anyAt = [&test](Vec2 point) { return std::ranges::any_of(OverlapObjects(point), test); };
    // Without touches the mouse position stands in. Wheel touches are not filtered out here,
    // unlike in AnyTouchIs.
    if (Input::Touches().empty()) return anyAt(Input::PointerPosition());
    // The projection hands each touch's position to the test, and one matching finger is enough.
    return std::ranges::any_of(Input::Touches(), anyAt, &Touch::position);
}

auto IsOn(LayerMask mask) {
    return [mask](const Object* hit) { return hit->IsIn(mask); };
}

}  // namespace

bool IsTouchDown() {
    return AnyTouchIs(TouchPhase::Began);
}

bool IsTouchUp() {
    return AnyTouchIs(TouchPhase::Ended);
}

bool IsPointerOverObject(const Object& target) {
    // Capturing by reference is enough, as the test runs before this call returns.
    return AnyUnderPointer([&target](const Object* hit) { return hit->IsInside(target); });
}

bool IsPointerOverObject(LayerMask mask) {
    return AnyUnderPointer(IsOn(mask));
}

bool IsPointerOverObject(const Touch& touch, LayerMask mask) {
    return std::ranges::any_of(OverlapObjects(touch.position), IsOn(mask));
}

std::vector<Object*> OverlapObjects(Vec2 screenPoint) {
    std::vector<Object*> objects;
    for (const RaycastHit& hit : Raycast(screenPoint)) objects.push_back(hit.object);
    return objects;
}

}  // namespace hk::PhaseInput
