#include "game/combat/enemies/enemy_data.h"

#include <array>

#include "game/combat/core/animate.h"
#include "game/combat/core/battle_growth.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

/// By `GameLevel`.
constexpr std::array kBossHpByLevel{1.0f, 1.15f, 1.3f};

/// Gentle over the first five stages, then steep.
float StageTerm(int stage) {
    if (stage == 1) return 0.2f;
    if (stage < 3) return 0.4f;
    if (stage < 6) return 0.3f * static_cast<float>(stage - 3) + 0.5f;
    return 0.65f * static_cast<float>(stage - 6) + 1.55f;
}

/// The enemy that `other` is the box of, if it can be hidden.
Enemy_Invisible* HiddenBy(const Collider& other) {
    auto* invisible = other.Get<Enemy_Invisible>();
    return invisible && invisible->IsArea(other) ? invisible : nullptr;
}

}  // namespace

void Enemy_Data::OnObjectInited() {
    SetCurrentData(data->CloneData());
    GrowWithBattle(currentData().As<AttackData>(), StageTerm(GameSetup::stageSelected));
    Base_Data::OnObjectInited();
}

void Boss_Data::OnObjectInited() {
    SetCurrentData(data->CloneData());
    currentData().maxHp *= kBossHpByLevel.at(static_cast<std::size_t>(GameSetup::gameLevel));
    Base_Data::OnObjectInited();
}

void Enemy_Invisible::Awake() {
    area_ = &Require<BoxCollider>();
}

void Enemy_Invisible::OnTriggerEnter(Collider& shield) {
    if (!shield.object().IsIn(layerShield)) return;
    shields_.push_back(&shield);
    Fade();
}

void Enemy_Invisible::OnTriggerExit(Collider& shield) {
    // The fallen, whose box is off, stays as it was until the end of its life.
    if (!area_->enabled()) return;
    std::erase(shields_, &shield);
    Fade();
}

void Enemy_Invisible::OnObjectDestroyed() {
    shields_.clear();
    Fade();
}

void Enemy_Invisible::Fade() const {
    constexpr float kHiddenAlpha = 0.55f;
    object().GetInChildren<BaseAnimate>()->SetAlpha(IsVisible() ? 1 : kHiddenAlpha);
}

void ShieldTrigger::Awake() {
    auto& shield = Require<Collider>();
    shield.SetContactMask(layerEnemies);
    shield.onTriggerEnter.Add(*this, [&shield](Collider& other) {
        if (auto* enemy = HiddenBy(other)) enemy->OnTriggerEnter(shield);
    });
    shield.onTriggerExit.Add(*this, [&shield](Collider& other) {
        if (auto* enemy = HiddenBy(other)) enemy->OnTriggerExit(shield);
    });
}

}  // namespace hk
