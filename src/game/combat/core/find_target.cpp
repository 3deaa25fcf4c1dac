#include "game/combat/core/find_target.h"

#include <limits>
#include <tuple>

#include "engine/physics/physics.h"

namespace hk {
namespace {

/// Nothing beyond this can be targeted, so that nobody fights out of the player's sight.
const Rect kField{{-8, -11}, {8, 11}};
constexpr float kRangeTolerance = 0.1f;
/// The priority of a target that lacks what the others are ranked by: a golem's fist has no way to go.
constexpr float kFirst = std::numeric_limits<float>::lowest();

bool HasType(const MovementTypes& types, const IData* data) {
    return !types || std::ranges::count(*types, data ? data->movementType() : MovementType::road) > 0;
}

}  // namespace

bool IsVisible(const Object& target) {
    const auto* visible = target.Get<IVisible>();
    return !visible || visible->IsVisible();
}

/// Ranked by keys worked out beforehand, which makes the order total whatever the targets lack.
struct Base_FindTarget::Candidate {
    bool passing;
    float priority;
    std::size_t arrival;
    Object* object;

    bool operator<(const Candidate& other) const {
        return std::tie(passing, priority, arrival) < std::tie(other.passing, other.priority, other.arrival);
    }
};

bool Base_FindTarget::AcceptTarget(Object& target) const {
    if (&target == &object() || !target.activeInHierarchy() || !target.IsIn(LayerOpponent())) return false;
    const auto* data = target.Get<IData>();
    return (!data || data->isLife()) && HasType(TypeTargets(), data) && AcceptRange(target) &&
           kField.Contains(target.position()) && IsVisible(target);
}

bool Base_FindTarget::AcceptRange(Object& target) const {
    return Distance(PosCheck(), target.position()) <= Range() + RangeExtent();
}

bool Base_FindTarget::TargetInRange(const Object& target, float range) const {
    return Distance(PosCheck(), target.position()) <= range + kRangeTolerance;
}

std::vector<Object*> Base_FindTarget::FindTargets() const {
    auto& candidates = FindCandidates();
    std::sort(candidates.begin(), candidates.end());
    std::vector<Object*> targets(candidates.size());
    std::ranges::transform(candidates, targets.begin(), &Candidate::object);
    return targets;
}

Object* Base_FindTarget::FindTarget() const {
    const auto& candidates = FindCandidates();
    return candidates.empty() ? nullptr : std::min_element(candidates.begin(), candidates.end())->object;
}

std::vector<Base_FindTarget::Candidate>& Base_FindTarget::FindCandidates() const {
    // Shared by all searches, none of which starts another.
    static std::vector<Collider*> colliders;
    static std::vector<Candidate> preferred;
    static std::vector<Candidate> others;

    preferred.clear();
    others.clear();
    // One that takes no kind of target, as an enemy that never fights, finds nothing without looking.
    if (const MovementTypes& types = TypeTargets(); types && types->empty()) return others;
    Physics::OverlapCircle(PosCheck(), Range() + RangeExtent(), LayerOpponent(), colliders);
    for (const Collider* collider : colliders) {
        Object& target = collider->object();
        if (!AcceptTarget(target)) continue;
        const auto* data = target.Get<IData>();
        auto& list = AcceptTargetCondition(target) ? preferred : others;
        list.push_back({data && !data->targetSave(), PriorityOf(target, data), list.size(), &target});
    }
    return preferred.empty() ? others : preferred;
}

float Base_FindTarget::PriorityOf(const Object& target, const IData* data) const {
    switch (typeFindTarget) {
        case TypeFindTarget::nearest: return Distance(PosCheck(), target.position());
        case TypeFindTarget::exitMost: {
            const auto* movement = target.Get<IEnemyMovement>();
            return movement ? movement->distanceExit() : kFirst;
        }
        case TypeFindTarget::weakest: return data ? data->hpCurrent() : kFirst;
        case TypeFindTarget::strongest: return data ? -data->hpCurrent() : kFirst;
    }
    return kFirst;
}

std::vector<Object*> Collider_FindTarget::FindTargets() const {
    std::vector<Object*> targets;
    for (const Collider* each : Physics::OverlapCollider(*col, layerTarget)) {
        if (HasType(typeTargets, each->Get<IData>())) targets.push_back(&each->object());
    }
    return targets;
}

}  // namespace hk
