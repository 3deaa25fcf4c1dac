/*
 * Gathers the enabled renderers of active objects, sorts them, and lets each camera draw those in
 * its layers. The turns of all cameras form one row, so a renderer that covers the screen also
 * spares the turns of the cameras before its own.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <iterator>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace hk {
namespace {

struct Entry {
    Renderer* renderer;
    float z;
};

void Collect(const Object& object, float z, std::vector<Entry>& entries) {
    if (!object.activeInHierarchy()) return;
    // Depth adds up down the tree: a child at 2 under a parent at 3 is sorted at 5.
    z += object.transform().localZ();
    const std::size_t first = entries.size();
    Renderer* owner = nullptr;
    object.ForEach<Renderer>([&](Renderer& renderer) {
        if (!renderer.enabled()) return;
        if (renderer.drawsDescendants()) owner = &renderer;
        entries.push_back({&renderer, z});
    });
    if (owner) {
        // The owner alone stands for its object: other renderers on it are dropped and the
        // children are not visited.
        entries.resize(first + 1);
        entries.back().renderer = owner;
        return;
    }
    for (const Object* child : object.children()) Collect(*child, z, entries);
}

}  // namespace

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (slicedSize == Vec2{0, 0}) {
        list.Add(*sprite, ArtToWorld(list), paint);
    } else {
        list.AddSliced(*sprite, Rect::Around({0, 0}, slicedSize), ArtToWorld(list), paint);
    }
}

void DrawWorld(DrawList& list) {
    std::vector<Entry> entries;
    Collect(World::Current().scene(), 0, entries);
    Collect(World::Current().persistent(), 0, entries);
    // The stable sort leaves equals as they were collected, the scene before the persistent
    // objects.
    std::ranges::stable_sort(entries, {},
                             [](const Entry& entry) { return std::pair(entry.renderer->order, -entry.z); });

    struct Turn {
        const Camera* camera;
        Renderer* renderer;
    };
    std::vector<Turn> turns;
    for (const Camera* camera : Camera::All()) {
        for (const auto& [renderer, z] : entries) {
            if (z >= Transform::kNearestZ && renderer->object().IsIn(camera->layers))
                turns.push_back({camera, renderer});
        }
    }
    const auto covering = std::ranges::find_if(
        turns.rbegin(), turns.rend(), [](const Turn& turn) { return turn.renderer->coversScreen(); });
    list.Reset(Screen::size());
    // `base()` points one past the turn found: if turn 2 covers the screen, it gives 3, and
    // drawing starts at 2.
    for (auto turn = covering == turns.rend() ? turns.begin() : std::prev(covering.base());
         turn != turns.end(); ++turn) {
        list.SetView(turn->camera->worldToScreen());
        turn->renderer->Draw(list);
    }
}

}  // namespace hk
