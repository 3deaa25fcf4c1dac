#pragma once

#include <tuple>
#include <vector>

#include "game/battle/map/map.h"
#include "game/combat/core/motor.h"
#include "game/foundation/motion/movers.h"

namespace hk {

class Base_Attack;
class Body;

/// The melee allies that have picked this enemy; it stands until the last has let go.
class Enemy_WaitingAttack final : public Component, public IObjectDestroy {
public:
    bool IsWaiting() const { return !targets_.empty(); }
    /// Lists the ally once more, even if it is listed already.
    void AddTarget(Object& target) { targets_.push_back(&target); }
    void RemoveTarget(Object& target);
    void OnObjectDestroyed() override { targets_.clear(); }

private:
    std::vector<const Object*> targets_;
};

/// Walks an enemy along one lane. It stands while it is held, fights or is paused, and walks backwards
/// while it is enchanted.
class Enemy_Motor : public Base_Motor, public IEnemyMovement, public IObjectDestroy {
public:
    bool pause = false;

    /// The enemy first goes straight to the lane's point at `startDistance`. `lanes` outlives the walk.
    void SetPath(const PathLanes& lanes, int laneIndex, float startDistance);
    void SetPath(PathLanes&&, int, float) = delete;

    const PathLanes& path() const { return *path_; }
    int laneIndex() const { return laneIndex_; }
    float distanceCurrent() const { return pathMovement_->currentDistance(); }
    float distanceExit() const final { return pathMovement_->distanceToEnd(); }
    Vec2 GetPositionAtDistance(float distance) const;

    float speed() const override;
    float speedCurrent() const final { return pathMovement_->currentSpeed(); }
    Signal<>* movingChanged() final { return &Require<PathMovement>().onMovingChanged; }
    void OnObjectDestroyed() final { pause = false; }

protected:
    void Awake() override;

private:
    PathMovement* pathMovement_ = nullptr;
    Enemy_WaitingAttack* waitingAttack_ = nullptr;
    Base_Attack* attack_ = nullptr;
    const PathLanes* path_ = nullptr;
    int laneIndex_ = 0;
};

/// The motor of a kind that also stands while one of its sibling `Actions` plays.
template <class... Actions>
class Action_Motor final : public Enemy_Motor {
public:
    float speed() const override {
        return (std::get<Actions*>(actions_)->action() || ...) ? 0 : Enemy_Motor::speed();
    }

private:
    void Awake() override {
        Enemy_Motor::Awake();
        actions_ = {&Require<Actions>()...};
    }

    std::tuple<Actions*...> actions_{};
};

}  // namespace hk
