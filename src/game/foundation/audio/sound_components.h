#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// Components that give an object sounds without any code of its own.

namespace hk {

/// Plays a sound each time its object is switched on.
class Sounder final : public Component {
public:
    explicit Sounder(std::string sound = {}, int chance = 100)
        : soundName(std::move(sound)), percentage(chance) {}

    std::string soundName;
    /// The chance that it sounds.
    int percentage;
    /// In game time.
    float timeDelay = 0;

    void Play();

private:
    void OnEnable() override;
};

/// Sounds when the button of its object is clicked or its toggle changes. Add it after them.
class ButtonSounds final : public Component {
public:
    explicit ButtonSounds(std::string sound = "click_ui") : soundName(std::move(sound)) {}

    std::string soundName;

    void OnClick();

private:
    void Awake() override;
};

/// What the events of a frame animation call to make a sound.
class AnimatorSounds final : public Component {
public:
    void PlaySound(std::string_view soundName);
};

/// Sounds on the starts and the events of the first skeleton in or below its object.
class SkeletonAnimationSounds final : public Component {
public:
    struct SoundAnimation {
        std::string animationName;
        std::string sound;
    };
    struct SoundAnimationEvent {
        std::string animationName;
        std::string animationEvent;
        std::string sound;
    };

    std::vector<SoundAnimation> soundAnimationStarts;
    std::vector<SoundAnimationEvent> soundAnimationEvents;

private:
    void Start() override;
};

}  // namespace hk
