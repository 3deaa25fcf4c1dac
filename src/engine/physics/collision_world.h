#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

class b2DynamicTree;

namespace hk {

/// The active colliders, in a tree for each layer, and the contacts between them. Game code uses `Physics`
/// and `Collider` instead. A collider that moves is only noted; the trees catch up before they are read.
class CollisionWorld final : public WorldSystem {
public:
    CollisionWorld();
    ~CollisionWorld() override;

    static CollisionWorld& Current() { return World::System<CollisionWorld>(); }

    void Add(Collider& collider);
    /// Ends the collider's contacts too.
    void Remove(Collider& collider);
    void MarkMoved(Collider& collider);
    /// Has the collider's contacts followed for as long as it is active and wants any.
    void Sense(Collider& collider);

    /// Replaces `found` by the colliders on `mask` that are near `area` and pass `test`, in the order in
    /// which they were enabled, so that an answer never depends on the shape that the trees have grown.
    template <class Test>
    void Query(const Rect& area, LayerMask mask, std::vector<Collider*>& found, Test test) {
        FindNear(area, mask, found);
        std::erase_if(found, [&test](const Collider* each) { return !test(*each); });
        SortByEnabling(found);
    }

    void Run(Phase phase) override;

private:
    struct Layer {
        std::unique_ptr<b2DynamicTree> tree;
        int count = 0;
    };

    void FindNear(const Rect& area, LayerMask mask, std::vector<Collider*>& found);
    /// Reads each one's place in the order once, rather than at every comparison of the sort.
    void SortByEnabling(std::vector<Collider*>& colliders);
    void CatchUp();
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void UpdateContacts(Collider& sensor);
    static void BeginContact(Collider& sensor, Collider& other);
    static void EndContact(Collider& sensor, Collider& other);

    std::array<Layer, 32> layers_;
    LayerMask occupied_ = 0;
    std::uint64_t lastSerial_ = 0;
    std::vector<Ref<Collider>> moved_;
    std::vector<Ref<Collider>> sensors_;
    std::vector<Collider*> touching_;
    std::vector<Collider*> parted_;
    std::vector<std::pair<std::uint64_t, Collider*>> keyed_;
};

}  // namespace hk
