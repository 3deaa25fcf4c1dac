/*
 * Moves the player's mark to the tapped enemy and drops it when that enemy is disabled.
 */
#include "game/combat/core/target_catcher.h"

#include "game/foundation/audio/audio_manager.h"

namespace hk {

void TargetCatcher::OnPointerClick(const PointerEvent& /*event*/) {
    if (!activeAndEnabled()) return;
    // The old mark goes first, so a second tap on the same enemy leaves it marked.
    if (TargetSelected::target) TargetSelected::target->Require<TargetCatcher>().Selected(false);
    Selected(true);
    TargetSelected::target = object();
    AudioManager::PlaySoundStatic("mark_target");
}

void TargetCatcher::OnDisable() {
    if (TargetSelected::target != &object()) return;
    TargetSelected::target = nullptr;
    Selected(false);
}

}  // namespace hk
