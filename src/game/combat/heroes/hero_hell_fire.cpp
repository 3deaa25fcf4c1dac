/*
 * Runs a hero's timed boost: a countdown ring, a pooled effect and a looping sound go on together
 * and off together.
 */
#include "game/combat/heroes/hero_hell_fire.h"

#include <utility>

#include "engine/ui/image.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

void Hero_HellFire::HellFire(float time) {
    StopAllRoutines();
    StartRoutine(IEHellFire(time));
    onHellFire();
}

bool Hero_HellFire::CanHellFire() const {
    return Require<Base_Data>().isLife();
}

Routine Hero_HellFire::IEHellFire(float time) {
    AudioManager::PlaySoundStatic("hell_fire");
    SetHellFire(true);
    // The ring empties as time passes: with a quarter spent, it is still 0.75 full.
    co_await Tween(time, [this](float spent) { loader->fillAmount = 1 - spent; });
    SetHellFire(false);
}

void Hero_HellFire::SetHellFire(bool value) {
    // Only a change of state goes further, so a boost begun during another takes no second effect
    // or loop.
    if (std::exchange(isHellFire_, value) == value) return;
    loaderObj->SetActive(value);
    if (value) {
        effect_ = PoolingManager::GetObjectPooled("HeroHellFire", object());
        audioHellFire_ = AudioManager::PlaySoundStatic("hell_fire_loop");
        return;
    }
    if (Object* effect = std::exchange(effect_, nullptr)) {
        // Detached first, so that the pooled object does not stay a child of the hero.
        effect->SetParent(nullptr);
        effect->SetActive(false);
    }
    // There is none when another boost began the same sound a moment earlier.
    if (AudioSource* audio = std::exchange(audioHellFire_, nullptr)) audio->Stop();
}

}  // namespace hk
