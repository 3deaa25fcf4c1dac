#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"

// Components that move their object over the field. A move takes its first step inside the call that
// starts it, and a step that lands on the goal is arrival, however fast the goal is moving.

namespace hk {

/// Goes straight to a place on a line of points, then follows the line by the distance travelled.
class PathMovement final : public Component {
public:
    /// Each new position, just before the object moves there.
    Signal<Vec2> onNext;
    Signal<> onEnd;
    /// It has started or stopped: its speed has turned from 0 or to 0.
    Signal<> onMovingChanged;
    /// Units a second, asked every frame; negative walks back. Set it before the path.
    std::function<float()> Speed;
    /// Shifts the whole path, if set.
    std::function<Vec2()> offset;

    /// Replaces the running move. `points` is not empty; `callBack` runs at the end, before `onEnd`.
    void SetPath(std::span<const Vec2> points, float startDistance, Action callBack = {});
    void Stop() {
        StopAllRoutines();
        SetSpeed(0);
    }

    const std::vector<Vec2>& points() const;
    float currentSpeed() const { return currentSpeed_; }
    float currentDistance() const { return currentDistance_; }
    float distanceToEnd() const { return maxDistance_ - currentDistance_; }

private:
    Routine IEMove(Action callBack);
    Vec2 PointAt(float distance);
    Vec2 Shift() const { return offset ? offset() : Vec2{0, 0}; }
    void MoveTo(Vec2 point);
    void SetSpeed(float speed);

    /// A line of points and how far along it each lies. Those who walk the same line share one, which a
    /// crowd on a lane then reads from a few cache lines instead of each from its own copy.
    struct Route {
        std::vector<Vec2> points;
        std::vector<float> distances;
    };
    static std::shared_ptr<const Route> ShareRoute(std::span<const Vec2> points);

    std::shared_ptr<const Route> route_;
    /// The point last passed: the next lookup starts here, since a walker never jumps far.
    std::size_t passed_ = 0;
    float currentSpeed_ = 0;
    float currentDistance_ = 0;
    float maxDistance_ = 0;
};

/// Flies straight to a fixed point.
class PointerMovement final : public Component {
public:
    float speed = 1;
    /// Scales `speed`, if set.
    std::function<float()> speedMultiply;
    /// Moves in real time, and so through a pause.
    bool unTimeScale = false;
    /// Each new position, just before the object moves there.
    Signal<Vec2> OnMoveNext;
    /// The share of the way covered, after each step.
    std::function<void(float)> progress;

    /// Replaces the running move.
    void SetPoint(Vec2 point, Action callback = {});
    void Stop();
    float currentSpeed() const { return currentSpeed_; }

private:
    Routine IEMove(Vec2 point, Action callback);

    float currentSpeed_ = 0;
};

/// Flies straight at a moving object, or to where it was last seen.
class TargetMovement final : public Component {
public:
    float speed = 1;
    Vec2 offset{0, 0};
    /// Each new position, just before the object moves there.
    Signal<Vec2> onNext;

    /// Starts one more move; an earlier one goes on.
    void SetTarget(Object& target, Action callback = {});

private:
    Routine IEMove(Ref<Object> target, Action callback);
};

/// Flies a random curve, on the object's `PathMovement`.
class WaveMovement final : public Component {
public:
    float speed = 1;
    Signal<Vec2> onNext;

    /// The whole curve shifts as the target moves.
    void SetTarget(Object& target, Action callback = {});
    void SetDestination(Vec2 goal, Action callback = {});

private:
    void Awake() override;
    void Fly(Vec2 goal, Action callback);

    PathMovement* pathMovement_ = nullptr;
};

/// Flies along its own up axis and steers after a target ever more sharply, as a rocket does.
class ChaseMovement final : public Component {
public:
    float speedMove = 1;
    /// Degrees a second at the start.
    float speedRotate = 90;
    /// Seconds of straight flight before it steers.
    float timeDelayRotate = 0;
    float timeOut = 4;
    Ref<Object> target;
    Vec2 offset{0, 0};
    /// While this is set and false, the flight stands and `onFail` is called every frame.
    std::function<bool()> condition;
    Action onSuccess;
    Action onFail;
    Action onTimeOut;

    /// Starts the flight; set the fields first.
    void Move();
    bool isMove() const { return isMove_; }

private:
    void Update() override;
    void Steer(Vec2 toGoal);

    float t_ = 0;
    float sRotate_ = 0;
    bool isMove_ = false;
    Vec2 posTarget_{0, 0};
};

}  // namespace hk
