/*
 * Walks an object along paths from the map, steering by forces instead of jumping from point to
 * point. SetDestination checks the goal and requests a path, which SetPath stores; LateUpdate then
 * steers, dodges, moves and drops the points it has passed. The agent walks for as long as the
 * stored path has points, and a request counter decides whether an answer is still wanted.
 */
#include "game/combat/navigation/wayfold_agent.h"

#include <utility>

#include "engine/core/log.h"

namespace hk {
namespace {

/// The squared distance at which a corner of the path counts as passed.
constexpr float kCornerThreshold = 0.05f;
/// Times the deceleration rate, the seconds in which a braking agent means to cover what is left.
constexpr float kBrakingTime = 0.3f;

bool Coincide(Vec2 a, Vec2 b) {
    return DistanceSquared(a, b) < 1e-10f;
}

Vec2 Truncate(Vec2 v, float max) {
    return Length(v) <= max ? v : Normalized(v) * max;
}

}  // namespace

bool WayfoldAgent::SetDestination(Vec2 goal, ReachedCallback callback) {
    if (!map()) {
        Log::Error("No Wayfold2D assigned or in scene!");
        return false;
    }
    if (goal == primeGoal_) return true;

    reachedCallback_ = std::move(callback);
    primeGoal_ = goal;
    // stoppingDistance is compared with a squared distance: 0.25 counts as arrived within 0.5.
    if (DistanceSquared(goal, position()) < stoppingDistance) {
        OnArrived();
    } else if (map()->PointIsValid(goal)) {
        Repath();
    } else if (closerPointOnInvalid) {
        SetDestination(map()->GetCloserEdgePoint(goal), reachedCallback_);
    } else {
        OnInvalid();
        return false;
    }
    return true;
}

void WayfoldAgent::Stop() {
    activePath_.clear();
    velocity_ = {0, 0};
    // With the count at zero, SetPath ignores an answer that comes in later.
    requests_ = 0;
    primeGoal_ = position();
    reachedCallback_ = nullptr;
}

void WayfoldAgent::Repath() {
    if (pathPending() || !map()) return;
    // Counted first, because FindPath can answer before it returns and SetPath turns away an
    // answer nobody awaits.
    ++requests_;
    map()->FindPath(position(), primeGoal_, Guarded(*this, [this](const auto& path) { SetPath(path); }));
}

void WayfoldAgent::SetPosition(Vec2 position) {
    OnMoveNext(position + centerOffset);
    transform().SetPosition(position + centerOffset);
}

float WayfoldAgent::remainingDistance() const {
    float distance = 0;
    Vec2 from = position();
    for (const Vec2& point : activePath_) distance += Distance(std::exchange(from, point), point);
    return distance;
}

void WayfoldAgent::SetPath(const std::vector<Vec2>& path) {
    if (!pathPending()) return;
    --requests_;
    if (path.empty()) {
        OnInvalid();
        return;
    }
    // A path begins at its start. That point is left out when the agent stands on it, but kept
    // when the map moved the start onto walkable ground, since the agent must first get there.
    activePath_.assign(path.begin() + (Coincide(path.front(), position()) ? 1 : 0), path.end());
    OnNavigationStarted();
}

void WayfoldAgent::EndWalk(bool reached, const Signal<>& notice) {
    // Stop clears the callback, so it is taken out beforehand. It runs after Stop, so a new
    // destination set inside it is not wiped.
    const ReachedCallback callback = std::move(reachedCallback_);
    Stop();
    if (callback) callback(reached);
    notice();
}

void WayfoldAgent::LateUpdate() {
    if (!map()) return;
    if (!hasPath()) {
        Restrict();
        return;
    }
    const float topSpeed = maxSpeed();
    if (topSpeed <= 0) return;

    Steer(topSpeed);
    LookAhead(topSpeed);
    SetPosition(position() + velocity_ * Time::delta());
    Restrict();
    if (rotateTransform) Turn();

    if (repath && !map()->CheckLOS(position(), nextPoint())) Repath();
    // A repath that found no way has ended the walk and said so.
    if (hasPath()) DropPassedPoints();
}

void WayfoldAgent::Steer(float topSpeed) {
    if (remainingDistance() < slowingDistance) {
        accelerationValue_ = 0;
        velocity_ += Arrive(nextPoint(), topSpeed) / mass;
    } else {
        accelerationValue_ = Clamp01(accelerationValue_ + accelerationRate * Time::delta());
        // The ramp scales the whole velocity: with an accelerationRate of 2 it climbs from 0 to 1
        // in half a second, and braking sets it back to 0.
        velocity_ = (velocity_ + Seek(nextPoint(), topSpeed) / mass) * accelerationValue_;
    }
    velocity_ = Truncate(velocity_, topSpeed);
}

Vec2 WayfoldAgent::Seek(Vec2 target, float topSpeed) const {
    return Truncate(Normalized(target - position()) * topSpeed - velocity_, maxForce);
}

Vec2 WayfoldAgent::Arrive(Vec2 target, float topSpeed) const {
    // At a decelerationRate of 2 the time is 0.6 seconds, so 1.2 units away it asks for a speed of
    // 2, or topSpeed if that is lower.
    return Seek(target, std::min(Distance(target, position()) / (decelerationRate * kBrakingTime), topSpeed));
}

void WayfoldAgent::LookAhead(float topSpeed) {
    if (lookAheadDistance <= 0 || !map()->PointIsValid(position())) return;
    const Vec2 feeler = Normalized(velocity_) * lookAheadDistance * Clamp01(currentSpeed() / topSpeed);
    const Vec2 ahead = position() + feeler;
    if (!map()->PointIsValid(ahead)) velocity_ -= feeler;

    if (avoidRadius <= 0) return;
    for (const WayfoldAgent* other : allAgents_) {
        if (other == this || other->avoidRadius <= 0) continue;
        const float reach = other->avoidRadius + avoidRadius;
        const Vec2 away = ahead - other->position();
        // The push fades with distance: with a reach of 2 it is 1 at a distance of 1, and 0 from 2
        // on.
        velocity_ += Normalized(away) * reach * (1 - Clamp01(Length(away) / reach));
    }
}

void WayfoldAgent::Restrict() {
    if (restrict && !map()->PointIsValid(position())) SetPosition(map()->GetCloserEdgePoint(position()));
}

void WayfoldAgent::Turn() {
    const Vec2 direction = movingDirection();
    // Zero degrees faces up and angles grow counter-clockwise, so x comes first in atan2 and the
    // sign is turned: (1, 0) gives -90.
    const float heading = -Degrees(std::atan2(direction.x, direction.y));
    const float turn = DeltaAngle(transform().rotation(), heading);
    const float step = rotateSpeed * Time::delta();
    transform().SetRotation(std::abs(turn) <= step ? heading
                                                   : transform().rotation() + std::copysign(step, turn));
}

void WayfoldAgent::DropPassedPoints() {
    const float threshold = Coincide(nextPoint(), activePath_.back()) ? stoppingDistance : kCornerThreshold;
    if (DistanceSquared(position(), nextPoint()) <= threshold) {
        activePath_.erase(activePath_.begin());
        if (!hasPath()) {
            OnArrived();
            return;
        }
        if (repath) Repath();
        OnNavigationPointReached(position());
    }
    // The repath above may have replaced or emptied the path, so its size is checked before the
    // second point is read.
    if (activePath_.size() >= 2 && map()->CheckLOS(position(), activePath_[1])) {
        activePath_.erase(activePath_.begin());
        OnNavigationPointReached(position());
    }
}

}  // namespace hk
