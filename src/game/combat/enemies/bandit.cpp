/*
 * Gives the bandit a guard stance that is set off by hits. A loop begun with each life makes the
 * stance ready, `Defensive` uses that up and plays the clips, and the loop then waits out the
 * reload.
 */
#include "game/combat/enemies/bandit.h"

#include "game/foundation/pooling.h"

namespace hk {

void Bandits_Defensive::Awake() {
    animate_ = object().GetInChildren<BaseAnimate>();
    Require<Base_TakeDamager>().onKnockedDown.Add(*this, [this] {
        // The reload loop stops as well, so this stays false until the next life starts the loop
        // again.
        canAction_ = false;
        StopAllRoutines();
    });
}

bool Bandits_Defensive::Defensive() {
    if (!std::exchange(canAction_, false)) return false;
    stance_.Stop();
    stance_ = StartRoutine(IEAction());
    return true;
}

Routine Bandits_Defensive::IEReload() {
    for (;;) {
        canAction_ = true;
        co_await Until([this] { return !canAction_; });
        co_await Seconds(timeReload);
    }
}

Routine Bandits_Defensive::IEAction() {
    const float raising = animate_->SetAnimation(stateStartAction, Track::kAction, false).duration();
    co_await Seconds(raising);
    PoolingManager::GetObjectPooled("SmokeEnemy", position());
    animate_->SetAnimation(stateAction, Track::kAction, true);
    co_await Seconds(timeAction);
    animate_->AddEmptyAnimation(Track::kAction);
}

void Bandits_TakeDamage::TakeDamage(const Damager& damager) {
    constexpr float kGuardedShare = 0.2f;
    auto& defensive = Require<Bandits_Defensive>();
    // The hit that sets off a stance still lands in full, since `action()` turns true only after
    // the raising clip.
    if (data->isLife()) defensive.Defensive();
    // A copy, since an area hit or a burn goes on to use the same record.
    Enemy_TakeDamage::TakeDamage(damager.Scaled(defensive.action() ? kGuardedShare : 1));
}

}  // namespace hk
