/*
 * Drives an enemy's special action: a loop waits for `canAction` and calls an attack, and the
 * event of the action's clip then calls `OnEvent`.
 */
#include "game/combat/enemies/enemy_action.h"

#include "game/combat/core/attack.h"
#include "game/combat/core/take_damager.h"

namespace hk {

void EnemyAction::Awake() {
    animate = object().GetInChildren<BaseAnimate>();
    animate->AddEventOf(stateAction, *this, [this] {
        OnEvent();
        if (rangeObj) rangeObj->SetActive(true);
    });
    // Ends the loop for this life; `OnObjectInited` starts a new one for the next.
    Require<Base_TakeDamager>().onKnockedDown.Add(*this, &Component::StopAllRoutines);
}

bool EnemyAction::canAction() const {
    const auto& affect = Require<Base_Affect>();
    return Require<Base_Data>().isLife() && !Require<Base_Attack>().target() && !affect.IsFreeze() &&
           !affect.IsStun();
}

Routine EnemyAction::IEWhenTargets(Span rest, std::function<bool()> attack) {
    constexpr float kRetry = 1;

    for (;;) {
        co_await Until([this] { return canAction(); });
        // An attack that found nothing to do is tried again after one second, without the long
        // rest.
        const Pause pause = attack() ? RandomSeconds(rest) : Seconds(kRetry);
        co_await pause;
    }
}

Routine EnemyAction::IEAfterPause(Span pause, Action attack) {
    for (;;) {
        co_await Until([this] { return canAction(); });
        co_await RandomSeconds(pause);
        attack();
    }
}

Pause EnemyAction::RandomSeconds(Span span) {
    // The draw leaves out its upper end, hence the added one: a span of 2 to 4 gives 2, 3 or 4.
    return Seconds(static_cast<float>(Random::Range(span.least, span.most + 1)));
}

}  // namespace hk
