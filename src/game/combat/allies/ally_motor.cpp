/*
 * Carries out walking orders by passing them to the agent, and ties each order to the ally's
 * target and stand point.
 */
#include "game/combat/allies/ally_motor.h"

#include <utility>

#include "game/combat/allies/ally_attack.h"
#include "game/combat/core/unit_display.h"
#include "game/foundation/audio/audio_manager.h"

namespace hk {

void Ally_Motor::Awake() {
    Base_Motor::Awake();
    agent_ = &Require<WayfoldAgent>();
    // Given as a function, so that the agent can follow a speed that changes during the life.
    agent_->MaxSpeed = [this] { return speed(); };
    agent_->OnMoveNext.Add(Require<Body>(), &Body::RotateTo);
}

void Ally_Motor::SetDestination(Vec2 point, ReachedCallback callback) {
    // The agent would not answer for the very spot where it last stopped.
    if (callback && Distance(position(), point) <= agent_->stoppingDistance)
        std::exchange(callback, {})(true);
    // If the callback was answered above, the exchange has emptied it, so the agent cannot answer
    // it a second time.
    agent_->SetDestination(point, std::move(callback));
}

void Ally_Motor::ForceMove(Vec2 point, ReachedCallback callback) {
    auto& attack = Require<Ally_Attack>();
    startMove();
    attack.ResetTarget();
    SetDestination(point, std::move(callback));
    attack.SetPosStand(point);
    PlayVoice(voices);
}

void PlayVoice(const std::vector<std::string>& voices) {
    if (!voices.empty()) AudioManager::PlaySoundStatic(Random::Pick(voices));
}

}  // namespace hk
