/*
 * Runs a timed boost as a routine that turns the flames, the looping sound and the countdown on,
 * drains the countdown, then turns them off again.
 */
#include "game/combat/core/hell_fire.h"

#include <utility>

#include "engine/ui/image.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

void HellFireBoost::Begin(float time) {
    // Otherwise an older countdown would end the new boost early. The flag stays true meanwhile,
    // so the flames and the loop play on without a restart.
    StopAllRoutines();
    StartRoutine(IEHellFire(time));
    onHellFire();
}

Routine HellFireBoost::IEHellFire(float time) {
    AudioManager::PlaySoundStatic("hell_fire");
    SetIsHellFire(true);
    co_await Tween(time, [this](float spent) { loader->fillAmount = 1 - spent; });
    SetIsHellFire(false);
}

void HellFireBoost::SetIsHellFire(bool value) {
    if (std::exchange(isHellFire_, value) == value) return;
    loaderObj->SetActive(value);
    if (value) {
        effect_ = PoolingManager::GetObjectPooled(flames_, object());
        audioHellFire_ = AudioManager::PlaySoundStatic("hell_fire_loop");
    } else {
        ReleaseEffect(effect_);
        if (AudioSource* loop = std::exchange(audioHellFire_, nullptr)) loop->Stop();
    }
}

}  // namespace hk
