#pragma once

#include <string>
#include <vector>

#include "game/combat/core/motor.h"
#include "game/combat/navigation/wayfold_agent.h"

namespace hk {

/// Walks an ally over the field on its sibling `WayfoldAgent`. No walk outlasts the life it began in.
class Ally_Motor : public Base_Motor, public IObjectInit, public IObjectDestroy {
public:
    /// Sound keys, of which one answers every order.
    std::vector<std::string> voices;
    /// At every order.
    Signal<> startMove;

    float speedCurrent() const final { return agent_->currentSpeed(); }
    /// True from the moment it has a way to go, before it has taken a step.
    bool moving() const { return agent_->hasPath() || speedCurrent() != 0; }

    /// Walks there without changing the stand point.
    void SetDestination(Vec2 point, ReachedCallback callback = {});
    /// An order: the ally lets go of its target, walks there and makes it its stand point.
    virtual void ForceMove(Vec2 point, ReachedCallback callback = {});

    void OnObjectInited() final { agent_->Stop(); }
    void OnObjectDestroyed() final { agent_->Stop(); }

protected:
    void Awake() override;

private:
    WayfoldAgent* agent_ = nullptr;
};

/// Plays one of the sound keys, if there are any.
void PlayVoice(const std::vector<std::string>& voices);

}  // namespace hk
