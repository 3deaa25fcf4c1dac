/*
 * Builds and flies the two wizard shots. WizardBall has its own launch and arrival code, because
 * it follows a WaveMovement and isn't a HomingShot. EnchantedBall is put together by the shared
 * builder and takes its flight from there.
 */
#include "game/combat/projectiles/wizard_shots.h"

#include "game/combat/effects/effects.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

constexpr float kBallSpeed = 7.5f;
constexpr float kCharmSpeed = 5;

void BuildWizardBall(Object& root) {
    root.Add<PathMovement>();
    root.Add<WaveMovement>().speed = kBallSpeed;
    root.Add<WizardBall>();
    AddEffect(root, "MagicTrail");
    AddShotSprite(root, "tail", DrawOrder::kProjectile).paint.tint = Color::Hex(0xb98cff, 0.8f);
    AddShotSprite(root, "wizard_ball", DrawOrder::kProjectile);
}

}  // namespace

void WizardBall::Awake() {
    // The picture faces right, so its {1, 0} side is turned towards the next point of the curve at
    // each step.
    Require<WaveMovement>().onNext.Add(*this, [this](Vec2 next) {
        GameExtension::LookAt(object(), {1, 0}, next);
    });
}

void WizardBall::Fire(Object& target) {
    AudioManager::PlaySoundStatic("wizard_ball");
    // The target may vanish during the flight, hence the Ref: damage is skipped then, but the hit
    // effect and the switching off still happen.
    Require<WaveMovement>().SetTarget(target, [this, victim = Ref<Object>(target)] {
        if (victim) Hit(*victim, damager);
        PoolingManager::GetObjectPooled("MagicHit", position());
        object().SetActive(false);
    });
}

void RegisterWizardShotTemplates() {
    Templates::Add("WizardBall", BuildWizardBall);
    Templates::Add("EnchantedBall", [](Object& root) {
        BuildHomingShot(root.Add<EnchantedBall>(),
                        {"field/tower_shots/charm", kCharmSpeed, "CharmHit", "CharmTrail"});
    });
}

}  // namespace hk
