#include "game/combat/projectiles/shot.h"

#include "game/combat/effects/effects.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

void StunData::Apply(Object& target) const {
    if (auto* stunned = on ? target.Get<IStun>() : nullptr) stunned->Stun(seconds);
}

void FreezeTarget(Object& target, float seconds) {
    if (auto* frozen = target.Get<IFreeze>()) frozen->Freeze(seconds);
}

void HomingShot::Awake() {
    movement_ = &Require<TargetMovement>();
    movement_->onNext.Add(*this, [this](Vec2 next) { GameExtension::LookAt(object(), {1, 0}, next); });
}

void HomingShot::Fire(Object& target) {
    if (!sound_.empty()) AudioManager::PlaySoundStatic(sound_);
    movement_->SetTarget(target, [this, victim = Ref<Object>(target)] {
        if (victim) Arrive(*victim);
        PoolingManager::GetObjectPooled(impactSource, position());
        Finish();
    });
}

void AreaShot::HitAll(const StunData& stun) const {
    for (Object* target : FindTargets()) {
        Hit(*target, damager);
        stun.Apply(*target);
    }
}

Object& BuildHomingShot(HomingShot& shot, const HomingLook& look) {
    Object& root = shot.object();
    root.Add<TargetMovement>().speed = look.speed;
    if (!look.impact.empty()) shot.impactSource = &Templates::Get(look.impact);
    if (!look.trail.empty()) AddEffect(root, look.trail);
    // A trail is an effect, and its shot flies ahead of it.
    return AddShotSprite(root, look.sprite, look.trail.empty() ? DrawOrder::kProjectile : DrawOrder::kEffect).object();
}

SpriteRenderer& AddShotSprite(Object& parent, std::string_view part, int order) {
    return parent.AddChild("Body").Add<SpriteRenderer>("field/tower_shots/" + std::string(part), order);
}

}  // namespace hk
