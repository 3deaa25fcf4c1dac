#include "game/combat/enemies/enemy_data.h"

#include <array>

#include "game/battle/state/battle_data.h"
#include "game/combat/core/animate.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

struct Difficulty {
    float enemyHp;
    float enemyDamage;
    float bossHp;
};

/// By `GameLevel`.
constexpr std::array<Difficulty, 3> kDifficulties{{{1, 1, 1}, {1.3f, 1.15f, 1.15f}, {1.5f, 1.9f, 1.3f}}};

constexpr float kHpPerWave = 0.4f;
constexpr float kDamagePerWave = 0.7f;
/// Damage stops growing after this share of the stage's waves.
constexpr float kDamageGrowthShare = 0.6f;
constexpr float kTournamentFromWave = 7;
constexpr float kTournamentHpPerWave = 0.2f;

const Difficulty& CurrentDifficulty() { return kDifficulties.at(static_cast<std::size_t>(GameSetup::gameLevel)); }

/// Gentle over the first five stages, then steep.
float StageFactor(int stage) {
    if (stage == 1) return 0.2f;
    if (stage < 3) return 0.4f;
    if (stage < 6) return 0.3f * static_cast<float>(stage - 3) + 0.5f;
    return 0.65f * static_cast<float>(stage - 6) + 1.55f;
}

}  // namespace

void Enemy_Data::OnObjectInited() {
    const float stage = StageFactor(GameSetup::stageSelected);
    const auto wave = static_cast<float>(GamePlay_Data::Wave());
    const float damageWave = std::min(wave, kDamageGrowthShare * static_cast<float>(GamePlay_Data::MaxWave()));

    SetCurrentData(data->CloneData());
    auto& stats = currentData().As<AttackData>();
    stats.maxHp *= stage + 1 + kHpPerWave * wave;
    stats.damage *= stage + 1 + kDamagePerWave * damageWave;
    stats.maxHp *= CurrentDifficulty().enemyHp;
    stats.damage *= CurrentDifficulty().enemyDamage;
    if (GameSetup::gameMode == GameMode::tournament && wave >= kTournamentFromWave) {
        stats.maxHp *= 1 + kTournamentHpPerWave * wave;
    }
    Base_Data::OnObjectInited();
}

void Boss_Data::OnObjectInited() {
    SetCurrentData(data->CloneData());
    currentData().maxHp *= CurrentDifficulty().bossHp;
    Base_Data::OnObjectInited();
}

void Enemy_Invisible::Awake() {
    auto& box = Require<BoxCollider>();
    box.SetContactMask(layerShield);
    box.onTriggerEnter.Add(*this, &Enemy_Invisible::OnTriggerEnter);
    box.onTriggerExit.Add(*this, &Enemy_Invisible::OnTriggerExit);
}

void Enemy_Invisible::OnTriggerEnter(Collider& shield) {
    shields_.push_back(&shield);
    Fade();
}

void Enemy_Invisible::OnTriggerExit(Collider& shield) {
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

}  // namespace hk
