/*
 * Silences a tower for a time and starts its hellfire boost. Each deactivation is a routine with
 * one entry in effects_, and the tower counts as awake when that list is empty.
 */
#include "game/combat/towers/tower_states.h"

#include "engine/input/input.h"
#include "game/combat/effects/effects.h"
#include "game/combat/towers/tower_view.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/game_settings.h"

namespace hk {

void Tower_Activation::Update() {
    constexpr float kDebugSeconds = 5;
    if (!built_ || !GameSettings::Developer()) return;
    if (Input::KeyDown(Key::A)) Deactivate(kDebugSeconds, "TowerDeactivate_Smoke");
    if (Input::KeyDown(Key::B)) Deactivate(kDebugSeconds, "TowerDeactivate_Stun");
}

Routine Tower_Activation::IEDeactivate(float time, std::string effectName) {
    // A list iterator stays valid while other entries come and go, so overlapping deactivations
    // can end in any order.
    const auto effect =
        effects_.emplace(effects_.end(), PoolingManager::GetObjectPooled(effectName, object()));
    co_await Seconds(time);
    ReleaseEffect(*effect);
    effects_.erase(effect);
}

void Tower_Activation::OnObjectDestroyed() {
    built_ = false;
    // Must come before the list is cleared, or a waiting routine would resume with a dead
    // iterator.
    StopAllRoutines();
    for (Ref<Object>& effect : effects_) ReleaseEffect(effect);
    effects_.clear();
}

void Tower_HellFire::HellFire(float time) {
    Require<Tower_Activity>().OnObjectInited();
    Begin(time);
}

}  // namespace hk
