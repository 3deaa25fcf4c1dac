/*
 * Carries out the effects that dropped items leave on the field. Whoever takes an area from the
 * pool fills in its range, its targets' layer and its numbers, and then calls Action, which scales
 * the range picture and acts on the targets found at that moment. The bomb and the freeze act
 * once, while the poison runs a routine that looks for targets afresh at each hit.
 */
#include "game/battle/items/item_areas.h"

#include "game/combat/enemies/enemy_data.h"
#include "game/foundation/audio/audio_manager.h"

namespace hk {
namespace {

/// The part of its maximum hit points that an enemy loses on top of an item's damage.
struct Share {
    float ordinary;
    float boss;
};
constexpr Share kBombShare{0.2f, 0.1f};
constexpr Share kPoisonShare{0.01f, 0.005f};

constexpr float kPoisonSlow = 0.2f;

void HitWithShare(Object& target, const Damager& damager, Share share) {
    const auto* enemy = target.Get<Enemy_Data>();
    // With 500 maximum hit points, a bomb takes 100 extra from an ordinary enemy and 50 from a
    // boss. A target without Enemy_Data takes the plain damage.
    const float extra = enemy ? enemy->hpMax() * (enemy->boss ? share.boss : share.ordinary) : 0;
    Hit(target, {.damage = damager.damage + extra, .taker = damager.taker});
}

}  // namespace

void Bomb::Action() {
    ShowRange();
    for (Object* target : FindTargets()) HitWithShare(*target, damager, kBombShare);
    AudioManager::PlaySoundStatic("explosive");
}

void FreezeCircle::Action() {
    ShowRange();
    for (Object* target : FindTargets()) {
        ApplyStatus(*target, &IFreeze::Freeze, timeFreeze);
    }
    AudioManager::PlaySoundStatic("freeze");
}

void Poison::Action() {
    ShowRange();
    StartRoutine(IEAction());
}

Routine Poison::IEAction() {
    // Hits come at 0, 1, 2 and so on while that is less than `time`. With a loop of 1 and a time
    // of 4.5 there are five hits, and the cloud goes at 5.
    for (float elapsed = 0; elapsed < time; elapsed += timeLoop) {
        TakeDamage();
        co_await Seconds(timeLoop);
    }
    object().SetActive(false);
}

void Poison::TakeDamage() {
    for (Object* target : FindTargets()) {
        HitWithShare(*target, damager, kPoisonShare);
        // The slow lasts exactly until the next hit, which renews it for those still inside, so it
        // wears off soon after an enemy leaves.
        if (canSlow) ApplyStatus(*target, &ISlow::Slow, timeLoop, kPoisonSlow);
    }
}

}  // namespace hk
