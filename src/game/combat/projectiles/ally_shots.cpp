/*
 * Builds and runs two pooled shots of summoned allies. The homing one is set up by
 * `BuildHomingShot`; the beam is laid between two objects by `Fire`, laid again in every
 * `LateUpdate`, and ended by its animation, whose last event deals the damage and switches it off.
 */
#include "game/combat/projectiles/ally_shots.h"

#include "engine/animation/animator.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

/// The bolt is drawn 2.56 units long.
constexpr float kBoltScalePerUnit = 0.39f;

void BuildBeanBullet(Object& root) {
    constexpr float kSpeed = 12;
    BuildHomingShot(root.Add<BeanBullet>(), {"field/hero_shots/bean", kSpeed, "BeanSplat"});
}

void BuildLightning(Object& root) {
    constexpr float kSeconds = 0.28f;
    const std::string one = "field/hero_shots/bolt1";
    const std::string other = "field/hero_shots/bolt2";

    auto& bolt = root.Add<SpriteRenderer>(one, DrawOrder::kEffect);
    auto& lightning = root.Add<Lightning>();
    root.Add<Animator>()
        .AddState("strike", kSeconds)
        .Frames(bolt, {one, other, one, other, one})
        .Event(kSeconds, [&lightning] { lightning.TakeDamage(); });
}

}  // namespace

void Lightning::Fire(Object& root, Object& target) {
    root_ = root;
    target_ = target;
    Stretch();
    AudioManager::PlaySoundStatic("lightning_shoot");
}

void Lightning::Stretch() const {
    // With either end gone the beam stays where it was last drawn.
    if (!root_ || !target_) return;
    const Vec2 from = root_->position();
    const Vec2 to = target_->position();
    transform().SetPosition((from + to) / 2.0f);
    // For ends 5 apart the scale is 0.39 * 5 = 1.95, which draws 2.56 * 1.95, about 5 units.
    transform().SetLocalScale({kBoltScalePerUnit * Distance(from, to), 1});
    GameExtension::LookAt(object(), {1, 0}, to);
}

void Lightning::TakeDamage() {
    if (target_) Hit(*target_, damager);
    // Runs without a target too, or the beam would stay on.
    object().SetActive(false);
}

void RegisterAllyShotTemplates() {
    Templates::Add("BeanBullet", BuildBeanBullet);
    Templates::Add("Lightning", BuildLightning);
}

}  // namespace hk
