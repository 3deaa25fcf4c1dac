/*
 * Builds effects around a skeleton: one-shots restart whenever enabled and deactivate their object
 * on completion, while loops just keep playing.
 */
#include "game/combat/core/clip_effect.h"

namespace hk {
namespace {

constexpr std::string_view kClip = "play";

class ClipEffect final : public Component {
    void Awake() override { Require<Skeleton>().onComplete().Add(*this, &ClipEffect::SwitchOff); }
    // No mixing, so a reused effect does not blend out of its previous pose.
    void OnEnable() override { Require<Skeleton>().SetAnimation(kClip, 0, false, {.mixDuration = 0}); }
    void OnDisable() override { SwitchOff(); }
    void SwitchOff() { object().SetActive(false); }
};

}  // namespace

Skeleton& AddClipEffect(Object& effect, std::string_view rig, int order) {
    // The skeleton goes first, as ClipEffect requires it.
    auto& skeleton = effect.Add<Skeleton>(rig, order);
    effect.Add<ClipEffect>();
    return skeleton;
}

Skeleton& AddClipLoop(Object& effect, std::string_view rig, int order) {
    return effect.Add<Skeleton>(rig, order, kClip);
}

}  // namespace hk
