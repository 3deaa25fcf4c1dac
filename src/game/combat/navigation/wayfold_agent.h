#pragma once

#include <functional>
#include <vector>

#include "game/combat/navigation/wayfold.h"

namespace hk {

/// Hears how a walk ended: true on arrival, false when there is no way.
using ReachedCallback = std::function<void(bool reached)>;

/// Steers one unit along the paths of a `Wayfold2D`, after each frame's updates. Every callback runs inside
/// the call that causes it and may start another walk.
class WayfoldAgent final : public Component {
public:
    /// The unit's top speed just now. While it is missing or not above 0 the agent waits and keeps its path.
    std::function<float()> MaxSpeed;
    /// Steering forces are divided by it.
    float mass = 20;
    float maxForce = 100;
    /// The *squared* distance from the goal that counts as having arrived.
    float stoppingDistance = 0.1f;
    /// With less of the path left than this, the agent brakes.
    float slowingDistance = 1;
    float accelerationRate = 2;
    float decelerationRate = 2;
    /// How far ahead it feels for unwalkable ground and other agents at full speed; 0 turns both off.
    float lookAheadDistance = 1;
    /// Agents with a radius above 0 steer clear of each other.
    float avoidRadius = 0;
    /// From the agent's position to its object's.
    Vec2 centerOffset{0, 0};
    /// Turns the object's up axis the way it moves, at `rotateSpeed` degrees a second.
    bool rotateTransform = false;
    float rotateSpeed = 350;
    /// Asks for a new path at every corner, and whenever the next one is out of sight.
    bool repath = true;
    /// Pushes the agent back whenever it has left the walkable ground.
    bool restrict = false;
    /// Walks as near as it can to a goal that is not walkable, instead of refusing it.
    bool closerPointOnInvalid = true;

    Signal<> OnNavigationStarted;
    Signal<> OnDestinationReached;
    Signal<> OnDestinationInvalid;
    Signal<Vec2> OnNavigationPointReached;
    /// With the object's next position, before it is moved there.
    Signal<Vec2> OnMoveNext;

    /// The map given to `SetMap`, or else the scene's.
    Wayfold2D* map() const { return map_ ? map_.get() : Wayfold2D::current(); }
    void SetMap(Wayfold2D* map) { map_ = map; }

    /// Starts a walk; false when it is refused. Asking again for `primeGoal` changes nothing, the callback
    /// included.
    bool SetDestination(Vec2 goal, ReachedCallback callback = {});
    /// Ends the walk and forgets its callback.
    void Stop();
    void Repath();

    Vec2 position() const { return transform().position() - centerOffset; }
    void SetPosition(Vec2 position);
    Vec2 primeGoal() const { return primeGoal_; }
    const std::vector<Vec2>& activePath() const { return activePath_; }
    bool hasPath() const { return !activePath_.empty(); }
    bool pathPending() const { return requests_ > 0; }
    Vec2 nextPoint() const { return hasPath() ? activePath_.front() : position(); }
    float remainingDistance() const;
    Vec2 movingDirection() const { return hasPath() ? Normalized(velocity_) : Vec2{0, 0}; }
    float currentSpeed() const { return Length(velocity_); }
    float maxSpeed() const { return MaxSpeed ? MaxSpeed() : 0; }

private:
    void Awake() override { primeGoal_ = position(); }
    void OnEnable() override { allAgents_.push_back(this); }
    void OnDisable() override { std::erase(allAgents_, this); }
    void LateUpdate() override;

    void SetPath(const std::vector<Vec2>& path);
    void OnArrived() { EndWalk(true, OnDestinationReached); }
    void OnInvalid() { EndWalk(false, OnDestinationInvalid); }
    void EndWalk(bool reached, const Signal<>& notice);

    void Steer(float topSpeed);
    Vec2 Seek(Vec2 target, float topSpeed) const;
    Vec2 Arrive(Vec2 target, float topSpeed) const;
    void LookAhead(float topSpeed);
    void Restrict();
    void Turn();
    void DropPassedPoints();

    static inline std::vector<const WayfoldAgent*> allAgents_;

    Ref<Wayfold2D> map_;
    ReachedCallback reachedCallback_;
    std::vector<Vec2> activePath_;
    Vec2 primeGoal_{0, 0};
    Vec2 velocity_{0, 0};
    float accelerationValue_ = 0;
    int requests_ = 0;
};

}  // namespace hk
