/*
 * Ends an ally's life after a knock-down and, for the reviving kind, prepares the next one. The
 * knock-down signal starts `IEDie`, whose last step is the virtual `OnDestroyedAlly`. The revival
 * override adds a reborner to that step, which counts down and then wakes the same object.
 */
#include "game/combat/allies/ally_death.h"

#include <utility>

#include "engine/ui/image.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/take_damager.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {
namespace {

/// The dust rises this long before the fall is over.
constexpr float kSmokeLead = 0.2f;
// Counted from the smoke, not from the end of the clip, so the body lies still for 2 s of it.
constexpr float kLyingTime = 2.2f;

}  // namespace

void Ally_Destroyed::Awake() {
    Require<Base_TakeDamager>().onKnockedDown.Add(*this, &Ally_Destroyed::OnKnockDown);
}

void Ally_Destroyed::OnKnockDown() {
    if (object().activeInHierarchy()) {
        StartRoutine(IEDie());
    } else {
        OnDestroyedAlly();
    }
}

Routine Ally_Destroyed::IEDie() {
    AudioManager::PlaySoundStatic(soundDie);
    if (!stateDie.empty()) {
        const auto* animate = object().GetInChildren<BaseAnimate>();
        // A clip of 1 s gives smoke at 0.8 s and the end of the life at 3 s.
        const float duration = animate->SetAnimation(stateDie, Track::kAllyDeath, false).duration();
        // Even a wait of nothing lasts a frame, and a fall shorter than the lead has none to spare.
        if (duration > kSmokeLead) co_await Seconds(duration - kSmokeLead);
        PoolingManager::GetObjectPooled("SmokeHero", position());
        co_await Seconds(kLyingTime);
    }
    OnDestroyedAlly();
}

void Ally_Destroyed::OnDestroyedAlly() {
    PoolingManager::GetObjectPooled(explosiveSource, position());
    Require<ObjectInit>().DestroyObject();
}

void Ally_Destroyed_Revival::OnDestroyedAlly() {
    Ally_Destroyed::OnDestroyedAlly();
    // The reborner holds on to this very object, so a pool that gave it out again would put one
    // body to two uses.
    if (auto* pooled = Get<ObjectPooled>()) pooled->LeavePool();
    PoolingManager::Take<AllyReborner>(rebornerSource, position()).Setup(object(), timeReborn);
}

void AllyReborner::Setup(Object& target, float timeReborn) {
    target_ = target;
    StartRoutine(IEAction(timeReborn));
}

Routine AllyReborner::IEAction(float timeReborn) {
    co_await Tween(timeReborn, [this](float share) { load->fillAmount = share; });
    Reborn();
}

void AllyReborner::Reborn() {
    // The target is taken out before it is woken, so a second call cannot begin its life twice.
    if (Object* target = std::exchange(target_, nullptr)) {
        target->SetActive(true);
        target->Require<ObjectInit>().InitObject();
        PoolingManager::GetObjectPooled(effSource, position());
    }
    object().SetActive(false);
}

}  // namespace hk
