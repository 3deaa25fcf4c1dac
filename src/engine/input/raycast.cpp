/*
 * Finds what lies under a screen point and, the other way round, a point at which a tap reaches a
 * given object. Raycast gathers hits from the raycasters registered with PointerSystem and drops
 * those that a filter lets through. FindTapPoint tests its probes with that same Raycast, so it
 * agrees with what a finger would hit, and TapTargets runs it over the object tree.
 */
#include "engine/input/raycast.h"

#include <algorithm>
#include <span>

#include "engine/input/pointer_system.h"
#include "engine/ui/rect_transform.h"

namespace hk {
namespace {

/// The places tried across a target, best first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.03f, 0.97f};
/// The area tried around a target in the field, in world units.
constexpr Vec2 kFieldTargetSize{1, 1};

// Climbs to the root: one enabled filter that refuses, on the object or any ancestor, is enough to
// drop the hit.
bool PassesFilters(const Object& hit, Vec2 worldPoint) {
    bool passes = true;
    hit.ForEach<IRaycastFilter>([&](IRaycastFilter& filter) {
        if (dynamic_cast<Component&>(filter).enabled()) passes &= filter.IsRaycastLocationValid(worldPoint);
    });
    return passes && (!hit.parent() || PassesFilters(*hit.parent(), worldPoint));
}

Object* TapReceiver(Object* object) {
    while (object && !HandlesTaps(*object)) object = object->parent();
    return object;
}

bool TapReaches(Object& target, Vec2 screenPoint) {
    const auto hits = Raycast(screenPoint);
    if (hits.empty()) return false;
    Object* receiver = TapReceiver(hits.front().object);
    if (receiver && !IsInteractable(*receiver)) return false;
    // A target with its own handler must receive the tap itself; a child that takes it does not
    // count. Any other target counts if the top hit is inside it or both lead to the same
    // receiver, as with an icon and a label on one button.
    if (HandlesTaps(target)) return receiver == &target;
    return hits.front().object->IsInside(target) || (receiver && receiver == TapReceiver(&target));
}

Rect WorldArea(const Object& target) {
    const auto* rect = target.Get<RectTransform>();
    return rect ? rect->WorldRect() : Rect::Around(target.position(), kFieldTargetSize);
}

}  // namespace

std::vector<RaycastHit> Raycast(Vec2 screenPoint) {
    if (!Screen::rect().Contains(screenPoint)) return {};
    // A copy, so that erasing and sorting leave the registered list as it is.
    auto raycasters = World::System<PointerSystem>().raycasters();
    std::erase_if(raycasters, [](const Raycaster* each) { return !each->eventCamera(); });
    // Sorted from bottom to top and walked backwards below: depth 1 with order 0 comes before
    // depth 0 with order 5. On a tie, the raycaster added later is on top.
    std::ranges::stable_sort(raycasters, {}, [](const Raycaster* each) {
        return std::pair(each->eventCamera()->depth, each->raycastOrder());
    });

    std::vector<RaycastHit> hits;
    for (const Raycaster* raycaster : std::views::reverse(raycasters)) {
        Camera* camera = raycaster->eventCamera();
        const Vec2 point = camera->ScreenToWorld(screenPoint);
        for (Object* object : raycaster->ObjectsAt(point))
            if (PassesFilters(*object, point)) hits.push_back({object, camera});
    }
    return hits;
}

std::optional<Vec2> FindTapPoint(Object& target, int probesAcross) {
    // The count is held to 1..7 and used both ways: 3 tries the fractions 0.5, 0.3 and 0.7 across
    // and up, nine points in all.
    const auto probes =
        std::span(kProbes).first(std::clamp<std::size_t>(probesAcross, 1, std::size(kProbes)));
    if (!target.activeInHierarchy()) return std::nullopt;
    for (const Camera* camera : Camera::All()) {
        if (!target.IsIn(camera->layers)) continue;
        // Clipped first, so that the probes spread over the visible part: an area from -100 to
        // 100, on a screen that starts at 0, is first tried at 50.
        const Rect area = camera->worldToScreen().Bounds(WorldArea(target)).Intersection(Screen::rect());
        if (area.size().x <= 0 || area.size().y <= 0) continue;
        for (const float y : probes)
            for (const float x : probes)
                if (TapReaches(target, area.At({x, y}))) return area.At({x, y});
    }
    return std::nullopt;
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    const auto collect = [&targets](const auto& self, Object& object) -> void {
        // An inactive object ends the walk here, with all its descendants.
        if (!object.activeInHierarchy()) return;
        if (HandlesTaps(object) && IsInteractable(object)) {
            if (const auto point = FindTapPoint(object)) targets.push_back({object, *point});
        }
        // Children are visited even when their parent is no target, as each is judged by its own
        // handlers.
        for (Object* child : object.children()) self(self, *child);
    };
    collect(collect, World::Current().scene());
    collect(collect, World::Current().persistent());
    return targets;
}

}  // namespace hk
