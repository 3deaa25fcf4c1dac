/*
 * Builds a full-screen picture that starts hidden. Once it is switched on, its one animation state
 * plays the sound, brings the picture to full strength within 0.1 seconds, fades it out by 0.7 and
 * switches the object off again.
 */
#include "game/battle/hud/life_warning.h"

#include "engine/animation/animator.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/kit/kit.h"

namespace hk {

Object& AddLifeWarning(Object& parent) {
    constexpr float kSeconds = 0.7f;
    auto warning = kit::Box(parent, "LifeWarning").Fill().Hidden();
    auto& flash = warning.Add<Image>("ui/battle/alarm");
    // The picture spans the whole screen, so as a raycast target it would take the touches meant
    // for the controls beneath it.
    flash.raycastTarget = false;
    auto& anim = warning.Add<Animator>();
    anim.realTime = true;
    anim.AddState("flash", kSeconds)
        .Value(flash.color.a, {{0, 0}, {0.1f, 1}, {kSeconds, 0}})
        .Event(0, [] { AudioManager::PlaySoundStatic("life_lost"); })
        .Event(kSeconds, [&flash] { flash.object().SetActive(false); });
    return warning;
}

}  // namespace hk
