/*
 * Runs the actions with which enemies disable towers, speed up their fellows or heal them. Each
 * IEAction paces the attempts, an attempt starts a clip, and the effect itself lands in OnEvent.
 * The tower smash and the shout start only if FindTargets has something to offer, and search again
 * when the effect lands.
 */
#include "game/combat/enemies/support_actions.h"

#include "engine/physics/physics.h"
#include "game/battle/towers/tower_point.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

Routine Boros_DeactivateTower::IEAction() {
    constexpr Span kRest{15, 19};
    return IEWhenTargets(kRest, [this] { return Attack(); });
}

bool Boros_DeactivateTower::Attack() {
    if (FindTargets().empty()) return false;
    Play();
    return true;
}

std::vector<TowerPoint*> Boros_DeactivateTower::FindTargets() const {
    std::vector<TowerPoint*> targets;
    for (const Collider* each : Physics::OverlapCircle(position(), range, layerTarget)) {
        auto* point = each->Get<TowerPoint>();
        // Leaves out colliders without a TowerPoint and points that are free, so these alone never
        // set off a smash.
        if (point && !point->free()) targets.push_back(point);
    }
    return targets;
}

void Boros_DeactivateTower::OnEvent() {
    // Searches anew, because towers may have come or gone since Attack looked.
    for (TowerPoint* point : FindTargets()) point->Deactivate(timeAction, "TowerDeactivate_Smoke");
    PoolingManager::GetObjectPooled("LandCrack", position());
    AudioManager::PlaySoundStatic("explosive");
}

Routine Loudest_LoudAction::IEAction() {
    constexpr Span kRest{5, 9};
    return IEWhenTargets(kRest, [this] { return Attack(); });
}

bool Loudest_LoudAction::Attack() {
    if (FindTargets().empty()) return false;
    Play();
    AudioManager::PlaySoundStatic("loudest_loud");
    return true;
}

std::vector<Collider*> Loudest_LoudAction::FindTargets() const {
    auto targets = Physics::OverlapCollider(*area, layerTarget);
    // The shouter's own collider can lie in the area. Without this it would speed itself up, and
    // would shout with nobody else near.
    std::erase_if(targets, [this](const Collider* each) { return &each->object() == &object(); });
    return targets;
}

void Loudest_LoudAction::OnEvent() {
    for (const Collider* target : FindTargets()) {
        ApplyStatus(target->object(), &ISpeedup::Speedup, timeSpeedup);
    }
}

void HealAction::Heal() const {
    for (const Object* target : search->FindTargets()) {
        const auto* data = target->Get<Base_Data>();
        auto* heal = target->Get<IHeal>();
        // The share is of the target's own maximum, not of what it has lost: at 200 hit points, a
        // ratio of 0.2 gives 40 and 0.1 gives 20.
        if (data && heal) heal->Heal(data->hpMax() * ratioHpHeal());
    }
}

Routine Dracule_HealAction::IEAction() {
    constexpr Span kPause{10, 14};
    return IEAfterPause(kPause, [this] { Attack(); });
}

void Dracule_HealAction::Attack() const {
    Play();
    AudioManager::PlaySoundStatic("healthy_buffs");
}

Routine Patris_HealAction::IEAction() {
    constexpr Span kPause{15, 19};

    for (;;) {
        co_await RandomSeconds(kPause);
        co_await Until([this] { return canAction(); });
        // Started without waiting for it, so the next pause is already running during the pulses.
        StartRoutine(IEHeal());
    }
}

Routine Patris_HealAction::IEHeal() {
    constexpr int kPulses = 4;

    for (int pulse = 0; pulse < kPulses; ++pulse) {
        // A pulse that finds him busy is lost, not put off: it still counts towards the four.
        if (!canAction()) continue;
        AudioManager::PlaySoundStatic("healthy_buffs");
        const float length = animate->SetAnimation(stateAction, Track::kAction, false).duration();
        co_await Seconds(length);
    }
    animate->ClearTrack(Track::kAction);
}

}  // namespace hk
