/*
 * Keeps active colliders findable by area and signals when overlaps begin and end. A move only
 * queues a collider; the queue is drained into one tree per layer before a search. A search is
 * coarse first, by enlarged boxes, then exact by the caller's test, then ordered by serial. In the
 * contacts phase each sensor's fresh result is compared with its stored contacts, and listeners
 * run in the middle of that, so lists are copied or rechecked around the signals.
 */
#include "engine/physics/collision_world.h"

#include <algorithm>
#include <bit>

#include <box2d/b2_dynamic_tree.h>

namespace hk {
namespace {

/// How far a collider may drift before its tree must be told: about a third of a second's walk.
constexpr float kSlack = 0.3f;

b2AABB ToAabb(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

bool Has(const std::vector<Collider*>& list, const Collider* collider) {
    return std::ranges::find(list, collider) != list.end();
}

struct Collector {
    const b2DynamicTree& tree;
    std::vector<Collider*>& found;

    // Returning true keeps the tree searching; false would end the query at the first hit.
    bool QueryCallback(int proxy) const {
        found.push_back(static_cast<Collider*>(tree.GetUserData(proxy)));
        return true;
    }
};

}  // namespace

CollisionWorld::CollisionWorld() = default;
CollisionWorld::~CollisionWorld() = default;

// A new serial at each enabling puts a collider that was switched off and on behind those already
// enabled.
void CollisionWorld::Add(Collider& collider) {
    collider.serial_ = ++lastSerial_;
    MarkMoved(collider);
    Sense(collider);
}

// EndContact takes the pair off both lists before it signals, so the loops advance even though
// listeners run inside them.
void CollisionWorld::Remove(Collider& collider) {
    Unplace(collider);
    while (!collider.contacts_.empty()) EndContact(collider, *collider.contacts_.back());
    while (!collider.sensedBy_.empty()) EndContact(*collider.sensedBy_.back(), collider);
}

void CollisionWorld::MarkMoved(Collider& collider) {
    if (!std::exchange(collider.moved_, true)) moved_.emplace_back(collider);
}

void CollisionWorld::Sense(Collider& collider) {
    if (collider.contactMask_ != 0 && !std::exchange(collider.sensing_, true))
        sensors_.emplace_back(collider);
}

void CollisionWorld::Run(Phase phase) {
    if (phase != Phase::contacts) return;
    CatchUp();
    // Listeners may add sensors; those wait for the next frame.
    for (std::size_t i = 0, count = sensors_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Collider* sensor = sensors_[i];
        if (sensor && sensor->activeAndEnabled()) UpdateContacts(*sensor);
    }
    // Clearing the flag along with the entry lets Sense queue the collider again when it is next
    // enabled.
    std::erase_if(sensors_, [](Collider* sensor) {
        if (sensor) sensor->sensing_ = sensor->activeAndEnabled();
        return !sensor || !sensor->sensing_;
    });
}

void CollisionWorld::FindNear(const Rect& area, LayerMask mask, std::vector<Collider*>& found) {
    CatchUp();
    found.clear();
    // Each turn takes the lowest set bit and then clears it: 0b1010 visits layer 1, then layer 3.
    // An occupied bit implies that the layer's tree exists.
    for (mask &= occupied_; mask != 0; mask &= mask - 1) {
        const b2DynamicTree& tree = *layers_[std::countr_zero(mask)].tree;
        Collector collector{tree, found};
        tree.Query(&collector, ToAabb(area));
    }
    // An object's colliders are switched off one by one, and listeners run in between.
    std::erase_if(found, [](const Collider* each) { return !each->object().activeInHierarchy(); });
}

void CollisionWorld::SortByEnabling(std::vector<Collider*>& colliders) {
    keyed_.clear();
    for (Collider* each : colliders) keyed_.emplace_back(each->serial_, each);
    std::ranges::sort(keyed_, {}, &std::pair<std::uint64_t, Collider*>::first);
    std::ranges::transform(keyed_, colliders.begin(), &std::pair<std::uint64_t, Collider*>::second);
}

void CollisionWorld::CatchUp() {
    for (Collider* collider : moved_) {
        if (!collider) continue;
        collider->moved_ = false;
        if (collider->activeAndEnabled()) Place(*collider);
    }
    moved_.clear();
}

// The tree holds a box enlarged by kSlack, so small moves leave it untouched: bounds of 0 to 1 are
// stored as -0.3 to 1.3, a shift of 0.2 still fits, and one of 0.4 reaches 1.4 and is inserted
// anew.
void CollisionWorld::Place(Collider& collider) {
    const Rect bounds = collider.bounds();
    const int index = collider.object().layer();
    const bool placed = collider.proxy_ != Collider::kUnplaced && collider.placedLayer_ == index;
    if (placed && collider.looseBounds_.Contains(bounds.min) && collider.looseBounds_.Contains(bounds.max))
        return;

    Unplace(collider);
    Layer& layer = layers_.at(index);
    if (!layer.tree) layer.tree = std::make_unique<b2DynamicTree>();
    collider.looseBounds_ = {bounds.min - kSlack, bounds.max + kSlack};
    collider.proxy_ = layer.tree->CreateProxy(ToAabb(collider.looseBounds_), &collider);
    collider.placedLayer_ = index;
    ++layer.count;
    occupied_ |= MaskOf(index);
}

void CollisionWorld::Unplace(Collider& collider) {
    if (collider.proxy_ == Collider::kUnplaced) return;
    // Goes by the layer it was placed on, as the object's own layer may have changed since.
    Layer& layer = layers_[collider.placedLayer_];
    layer.tree->DestroyProxy(std::exchange(collider.proxy_, Collider::kUnplaced));
    if (--layer.count == 0) occupied_ &= ~MaskOf(collider.placedLayer_);
}

void CollisionWorld::UpdateContacts(Collider& sensor) {
    // A sensor that still has contacts must go on even with nothing to search, so that they are
    // ended.
    if ((sensor.contactMask_ & occupied_) == 0 && sensor.contacts_.empty()) return;
    const auto touches = [&sensor](const Collider& other) {
        return &other.object() != &sensor.object() && sensor.Overlaps(other);
    };
    Query(sensor.bounds(), sensor.contactMask_, touching_, touches);
    // Both lists are in serial order, so the same contacts compare equal.
    if (touching_ == sensor.contacts_) return;

    // A copy, because EndContact and listeners alter contacts_ during the loop.
    parted_ = sensor.contacts_;
    std::erase_if(parted_, [this](const Collider* other) { return Has(touching_, other); });
    for (Collider* other : parted_) {
        if (Has(sensor.contacts_, other)) EndContact(sensor, *other);
    }
    for (Collider* other : touching_) {
        if (Has(sensor.contacts_, other)) continue;
        // An earlier listener may have switched either off, or sent it somewhere else.
        if (sensor.activeAndEnabled() && other->activeAndEnabled() && touches(*other))
            BeginContact(sensor, *other);
    }
}

void CollisionWorld::BeginContact(Collider& sensor, Collider& other) {
    // Both lists are updated before the signal, so if a listener disables either collider, Remove
    // finds the contact and ends it.
    sensor.contacts_.insert(std::ranges::upper_bound(sensor.contacts_, other.serial_, {}, &Collider::serial_),
                            &other);
    other.sensedBy_.push_back(&sensor);
    sensor.onTriggerEnter(other);
}

void CollisionWorld::EndContact(Collider& sensor, Collider& other) {
    std::erase(sensor.contacts_, &other);
    std::erase(other.sensedBy_, &sensor);
    sensor.onTriggerExit(other);
}

}  // namespace hk
