/*
 * Moves objects frame by frame: along a line of points, straight to a point or an object, or
 * steering like a rocket. The path, pointer and target moves are coroutines that announce a new
 * position, set it and wait for the next frame until they arrive; the chase works in `Update`
 * instead. The curved flight does no stepping itself: it samples a Bezier curve, hands it to
 * `PathMovement` and passes on that component's `onNext`.
 */
#include "game/foundation/motion/movers.h"

#include <cstring>

#include "game/foundation/motion/bezier.h"

namespace hk {
namespace {

/// This near to its goal, a mover has arrived.
constexpr float kArrival = 0.1f;

bool Differ(Vec2 a, Vec2 b) {
    return DistanceSquared(a, b) >= 1e-10f;
}

bool Arrived(Vec2 position, Vec2 goal) {
    return Distance(position, goal) <= kArrival;
}

}  // namespace

// For the points (0, 0), (3, 4) and (3, 10) the stored distances are 0, 5 and 11.
std::shared_ptr<const PathMovement::Route> PathMovement::ShareRoute(std::span<const Vec2> points) {
    // Held weakly, so that a line goes once nobody walks it; compared point by point, bit for bit, so that
    // a line freed with its scene and another that comes to lie at the same address are never confused.
    static std::vector<std::weak_ptr<const Route>> known;
    // With the expired entries gone, `lock` in the loop below yields a route that can be read
    // without a check.
    std::erase_if(known, [](const auto& each) { return each.expired(); });
    for (const auto& each : known) {
        std::shared_ptr<const Route> route = each.lock();
        if (route->points.size() == points.size() &&
            std::memcmp(route->points.data(), points.data(), points.size_bytes()) == 0)
            return route;
    }
    auto route = std::make_shared<Route>();
    route->points.assign(points.begin(), points.end());
    route->distances.assign(1, 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        route->distances.push_back(route->distances.back() + Distance(points[i - 1], points[i]));
    }
    known.push_back(route);
    return route;
}

const std::vector<Vec2>& PathMovement::points() const {
    static const std::vector<Vec2> kNone;
    return route_ ? route_->points : kNone;
}

void PathMovement::SetPath(std::span<const Vec2> points, float startDistance, Action callBack) {
    if (!route_ || points.data() != route_->points.data()) route_ = ShareRoute(points);
    // The first step runs inside `StartRoutine`, so all of this must be set before it. `passed_`
    // returns to 0 because an index into the old line may lie beyond the end of the new one.
    maxDistance_ = route_->distances.back();
    passed_ = 0;
    currentDistance_ = startDistance;
    StopAllRoutines();
    StartRoutine(IEMove(std::move(callBack)));
}

Routine PathMovement::IEMove(Action callBack) {
    const Vec2 start = PointAt(currentDistance_) + Shift();
    while (Differ(position(), start)) {
        SetSpeed(Speed());
        MoveTo(MoveTowards(position(), start, currentSpeed_ * Time::delta()));
        co_await NextFrame();
    }

    while (!Arrived(position(), route_->points.back() + Shift())) {
        const bool lastStep = currentDistance_ >= maxDistance_;
        const Vec2 target = PointAt(currentDistance_) + Shift();
        SetSpeed(Speed());
        currentDistance_ = std::max(currentDistance_ + Time::delta() * currentSpeed_, 0.0f);
        MoveTo(target);
        if (lastStep) break;
        co_await NextFrame();
    }

    SetSpeed(0);
    if (callBack) callBack();
    onEnd();
}

// Finds the segment where `distances[passed_]` < `distance` <= `distances[passed_ + 1]`, then goes
// the remainder along it. With distances 0, 5 and 11, a `distance` of 7 gives segment 1 and a
// point 2 units past `points[1]`. The two early returns keep both searches inside the array.
Vec2 PathMovement::PointAt(float distance) {
    const auto& [points, distances] = *route_;
    if (distance >= maxDistance_) return points.at(points.size() - 1);
    if (distance <= 0) return points.front();
    while (distances[passed_ + 1] < distance) ++passed_;
    while (distances[passed_] >= distance) --passed_;
    return MoveTowards(points[passed_], points[passed_ + 1], distance - distances[passed_]);
}

void PathMovement::SetSpeed(float speed) {
    const bool changed = (speed != 0) != (currentSpeed_ != 0);
    // Stored before the signal, so that a listener who asks `currentSpeed` gets the new value.
    currentSpeed_ = speed;
    if (changed) onMovingChanged();
}

void PathMovement::MoveTo(Vec2 point) {
    if (!Differ(position(), point)) return;
    onNext(point);
    transform().SetPosition(point);
}

void PointerMovement::SetPoint(Vec2 point, Action callback) {
    Stop();
    StartRoutine(IEMove(point, std::move(callback)));
}

void PointerMovement::Stop() {
    currentSpeed_ = 0;
    StopAllRoutines();
}

Routine PointerMovement::IEMove(Vec2 point, Action callback) {
    // Measured once, as the whole way: with 10 units to go at the start and 2.5 left, `progress`
    // gets 0.75. The division is reached only when the start was farther off than `kArrival`, so
    // it is never by zero.
    const float length = Distance(position(), point);
    while (!Arrived(position(), point)) {
        currentSpeed_ = speed * (speedMultiply ? speedMultiply() : 1);
        if (currentSpeed_ != 0) {
            const float step = currentSpeed_ * (unTimeScale ? Time::realDelta() : Time::delta());
            const Vec2 next = MoveTowards(position(), point, step);
            OnMoveNext(next);
            transform().SetPosition(next);
            Call(progress, 1 - Distance(next, point) / length);
        }
        co_await NextFrame();
    }
    currentSpeed_ = 0;
    if (callback) callback();
}

void TargetMovement::SetTarget(Object& target, Action callback) {
    StartRoutine(IEMove(target, std::move(callback)));
}

Routine TargetMovement::IEMove(Ref<Object> target, Action callback) {
    Vec2 goal = target->position() + offset;
    while (!Arrived(position(), goal)) {
        const Vec2 next = MoveTowards(position(), goal, speed * Time::delta());
        onNext(next);
        transform().SetPosition(next);
        if (next == goal) break;
        co_await NextFrame();
        // Once the target is gone, the last goal stands and the flight still ends there.
        if (target) goal = target->position() + offset;
    }
    if (callback) callback();
}

void WaveMovement::Awake() {
    pathMovement_ = &Require<PathMovement>();
    pathMovement_->onNext.Add(*this, [this](Vec2 next) { onNext(next); });
}

void WaveMovement::SetTarget(Object& target, Action callback) {
    const Vec2 point = target.position();
    // The curve is built towards `point`, and the shift is how far the target has moved since:
    // from (4, 1) to (6, 1) gives (2, 0). Without a target the shift is zero, and the curve leads
    // to `point` again.
    pathMovement_->offset = [followed = Ref<Object>(target), point] {
        return followed ? followed->position() - point : Vec2{0, 0};
    };
    Fly(point, std::move(callback));
}

void WaveMovement::SetDestination(Vec2 goal, Action callback) {
    // Drops the shift that an earlier `SetTarget` may have left, which would carry this curve
    // after the old target.
    pathMovement_->offset = nullptr;
    Fly(goal, std::move(callback));
}

void WaveMovement::Fly(Vec2 goal, Action callback) {
    constexpr Vec2 kRise{0, 2};
    constexpr int kSwerves = 5;
    constexpr float kSwerve = 2;

    std::vector<Vec2> controls{position(), position() + kRise};
    for (int i = 0; i < kSwerves; ++i) {
        controls.push_back(goal + Vec2{Random::Range(-kSwerve, kSwerve), Random::Range(-kSwerve, kSwerve)});
    }
    controls.push_back(goal);
    // `SetPath` takes its first step at once and asks for the speed, so this comes first.
    pathMovement_->Speed = [this] { return speed; };
    pathMovement_->SetPath(Bezier::GetBezier(controls, Bezier::kJump), 0, std::move(callback));
}

void ChaseMovement::Move() {
    t_ = 0;
    isMove_ = true;
    sRotate_ = speedRotate;
}

void ChaseMovement::Update() {
    constexpr float kHit = 0.2f;

    if (!isMove_) return;
    if (target) posTarget_ = target->position();
    if (condition && !condition()) {
        Call(onFail);
        return;
    }

    const Vec2 toGoal = posTarget_ + offset - position();
    const float step = speedMove * Time::delta();
    // A step longer than `kHit` widens the reach, so that a fast flight can't leap over its goal:
    // with a step of 0.5 and 0.4 to go, it is put right on the goal and has hit.
    if (Length(toGoal) <= std::max(kHit, step)) {
        if (Length(toGoal) > kHit) transform().Translate(toGoal);
        // Cleared before the callback, so that `onSuccess` may call `Move` again without having
        // the new flight switched off.
        isMove_ = false;
        Call(onSuccess);
        return;
    }

    transform().Translate(transform().up() * step);
    Steer(toGoal);
    const bool late = t_ > timeOut;
    t_ += Time::delta();
    if (late) {
        isMove_ = false;
        Call(onTimeOut);
    }
}

void ChaseMovement::Steer(Vec2 toGoal) {
    constexpr float kLockOn = 1;
    constexpr float kTurnGrowth = 50;

    // Close by, it faces the goal outright, even during `timeDelayRotate`, since a limited turn
    // could leave it circling. Farther off, 90 degrees a second over 0.1 s allows a turn of 9
    // degrees, and the limit then grows to 95.
    if (Length(toGoal) <= kLockOn) {
        transform().SetUp(toGoal);
    } else if (t_ > timeDelayRotate) {
        const float most = sRotate_ * Time::delta();
        const float turn = DeltaAngle(AngleOf(transform().up()), AngleOf(toGoal));
        transform().SetRotation(transform().rotation() + std::clamp(turn, -most, most));
        sRotate_ += kTurnGrowth * Time::delta();
    }
}

}  // namespace hk
