/*
 * Connects things that happen to an object with `AudioManager`, which plays a sound by name.
 * `Sounder` reacts to being enabled, `ButtonSounds` to its button or toggle, and
 * `SkeletonAnimationSounds` to animation tracks. The latter two subscribe once, on waking or
 * starting, and read their sound names only when a signal arrives.
 */
#include "game/foundation/audio/sound_components.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/foundation/audio/audio_manager.h"

namespace hk {

void Sounder::OnEnable() {
    // Drops a play that is still waiting, so that enabling the object again within `timeDelay`
    // restarts the wait.
    CancelInvoke("Play");
    Invoke("Play", timeDelay, [this] { Play(); });
}

void Sounder::Play() {
    if (Random::Range(0, 100) < percentage) AudioManager::PlaySoundStatic(soundName);
}

void ButtonSounds::Awake() {
    if (auto* button = Get<Button>()) button->onClick.Add(*this, &ButtonSounds::OnClick);
    if (auto* toggle = Get<Toggle>()) toggle->onValueChanged.Add(*this, &ButtonSounds::OnClick);
}

void ButtonSounds::OnClick() {
    AudioManager::PlaySoundStatic(soundName);
}

void AnimatorSounds::PlaySound(std::string_view soundName) {
    AudioManager::PlaySoundStatic(soundName);
}

void SkeletonAnimationSounds::Start() {
    auto* skeleton = object().GetInChildren<Skeleton>();
    if (!skeleton) return;
    skeleton->onStart.Add(*this, [this](const TrackEntry& entry) {
        for (const SoundAnimation& cue : soundAnimationStarts) {
            if (cue.animationName == entry.name()) AudioManager::PlaySoundStatic(cue.sound);
        }
    });
    skeleton->onEvent.Add(*this, [this](const TrackEntry& entry, const AnimationEvent& event) {
        for (const SoundAnimationEvent& cue : soundAnimationEvents) {
            // Both names must match, and every matching cue sounds.
            if (cue.animationName == entry.name() && cue.animationEvent == event.name)
                AudioManager::PlaySoundStatic(cue.sound);
        }
    });
}

}  // namespace hk
