#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "game/foundation/state/ids.h"

namespace hk {

enum class TypeFindTarget { nearest, exitMost, weakest, strongest };

/// The movement types that an attacker hits. None hits all; an empty list hits nothing.
using MovementTypes = std::optional<std::vector<MovementType>>;
inline const MovementTypes kAnyMovement;
inline const MovementTypes kRoadOnly{{MovementType::road}};

/// What a search wants to know of a target. One without it counts as alive and on the road.
class IData {
public:
    virtual ~IData() = default;
    virtual bool isLife() const = 0;
    virtual MovementType movementType() const = 0;
    virtual float hpCurrent() const = 0;
    /// An attacker keeps such a target from one attack to the next, and prefers it to others.
    virtual bool targetSave() const = 0;
};

class IVisible {
public:
    virtual ~IVisible() = default;
    virtual bool IsVisible() const = 0;
};

class IEnemyMovement {
public:
    virtual ~IEnemyMovement() = default;
    /// The length of lane still to walk.
    virtual float distanceExit() const = 0;
};

/// False while the object's `IVisible` hides it.
bool IsVisible(const Object& target);

/// Finds the opponents within a circle and ranks them by a priority. Unless a subclass says otherwise, the
/// circle lies around its own object and takes every movement type.
class Base_FindTarget : public Component {
public:
    LayerMask layerOpponent = 0;
    TypeFindTarget typeFindTarget = TypeFindTarget::nearest;

    virtual LayerMask LayerOpponent() const { return layerOpponent; }
    virtual float Range() const = 0;
    virtual Vec2 PosCheck() const { return position(); }
    virtual const MovementTypes& TypeTargets() const { return kAnyMovement; }
    /// Added to `Range` for the search.
    virtual float RangeExtent() const { return 0; }

    /// A preference: when no candidate meets it, it is waived.
    virtual bool AcceptTargetCondition(Object& /*target*/) const { return true; }
    /// Another object that is active, visible, an opponent, alive, of the right movement type, in range
    /// and on the field.
    virtual bool AcceptTarget(Object& target) const;
    virtual bool AcceptRange(Object& target) const;

    /// Best first. The pointers are good until the end of the frame.
    std::vector<Object*> FindTargets() const;
    /// The first of `FindTargets`, found without sorting or allocating.
    Object* FindTarget() const;
    bool TargetInRange(const Object& target) const { return TargetInRange(target, Range()); }
    bool TargetInRange(const Object& target, float range) const;

private:
    struct Candidate;

    std::vector<Candidate>& FindCandidates() const;
    float PriorityOf(const Object& target, const IData* data) const;
};

/// A search of a fixed radius around its own object, for another component to use.
class Circle_FindTarget final : public Base_FindTarget {
public:
    Circle_FindTarget(float range, LayerMask layers) : range_(range) { layerOpponent = layers; }

    float Range() const override { return range_; }

private:
    float range_;
};

/// Lists what overlaps a collider, unranked and without the other rules of a search.
class Collider_FindTarget final : public Component {
public:
    Ref<Collider> col;
    LayerMask layerTarget = 0;
    MovementTypes typeTargets;

    std::vector<Object*> FindTargets() const;
};

}  // namespace hk
