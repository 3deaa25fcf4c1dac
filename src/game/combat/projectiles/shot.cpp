/*
 * Holds the launch, arrival and target-search steps that the various shots share, with helpers
 * that build their objects. A homing shot hands its target to a mover, whose callback runs Arrive,
 * shows the impact and calls Finish; subclasses change the effect or the ending by overriding
 * those two. Area shots copy their search rules from an attacker and then hit whatever FindTargets
 * returns.
 */
#include "game/combat/projectiles/shot.h"

#include "engine/render/particles.h"
#include "game/combat/effects/effects.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/motion/movers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

void StunData::Apply(Object& target) const {
    if (on) ApplyStatus(target, &IStun::Stun, seconds);
}

void AttackSpeedupData::Apply(Object& target, float seconds) const {
    if (on) ApplyStatus(target, &IAttackSpeedup::AttackSpeedup, intensity, seconds);
}

void Enchant(Object& target, float seconds, const AttackSpeedupData& speedup) {
    auto* mind = target.Get<IEnchanted>();
    if (!mind) return;
    mind->Enchanted(seconds);
    // Asked after the attempt, since an immune target may have refused it and must not be sped up.
    if (mind->IsEnchanted()) speedup.Apply(target, seconds);
}

void HomingShot::Awake() {
    movement_ = &Require<TargetMovement>();
    movement_->onNext.Add(*this, [this](Vec2 next) { GameExtension::LookAt(object(), {1, 0}, next); });
}

void HomingShot::Fire(Object& target) {
    if (!sound_.empty()) AudioManager::PlaySoundStatic(sound_);
    // The victim is held as a Ref and tested on arrival, because it may be gone by then. The
    // impact and Finish follow either way, so the shot still ends its use.
    movement_->SetTarget(target, [this, victim = Ref<Object>(target)] {
        if (victim) Arrive(*victim);
        PoolingManager::GetObjectPooled(impactSource, position());
        Finish();
    });
}

void LingeringShot::Finish() {
    constexpr float kLingerSeconds = 2;
    // Hides the sprite and stops new particles, while the object stays active for 2 more seconds
    // to let the old ones fade. OnEnable undoes this at the next use.
    ShowFlight(false);
    GameExtension::SetOff(object(), kLingerSeconds, 0);
}

void LingeringShot::ShowFlight(bool shown) const {
    object().GetInChildren<SpriteRenderer>()->SetEnabled(shown);
    for (auto* trail : object().GetAllInChildren<ParticleEmitter>()) trail->SetEmitting(shown);
}

void AreaShot::SearchLike(const Base_FindTarget& attack, float radius) {
    // Takes the layers and movement types as they stand now, so later changes to the attacker's
    // own don't reach this shot.
    layerOpponent = attack.LayerOpponent();
    typeTargets = attack.TypeTargets();
    range = radius;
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
    const int order = look.trail.empty() ? DrawOrder::kProjectile : DrawOrder::kEffect;
    return root.AddChild("Body").Add<SpriteRenderer>(look.sprite, order).object();
}

SpriteRenderer& AddShotSprite(Object& parent, std::string_view part, int order) {
    return parent.AddChild("Body").Add<SpriteRenderer>("field/tower_shots/" + std::string(part), order);
}

}  // namespace hk
