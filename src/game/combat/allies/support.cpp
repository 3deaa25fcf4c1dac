#include "game/combat/allies/support.h"

#include <array>

#include "game/battle/state/battle_data.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/take_damager.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

// By `GameLevel`.
constexpr std::array kHpByLevel{1.0f, 1.3f, 1.5f};
constexpr std::array kDamageByLevel{1.0f, 1.15f, 1.9f};

constexpr float kHpPerWave = 0.4f;
constexpr float kDamagePerWave = 0.7f;
/// The share of a battle's waves after which the damage stops growing.
constexpr float kDamageGrowthEnd = 0.6f;
constexpr float kFirstLateTournamentWave = 7;
constexpr float kLateTournamentHpPerWave = 0.2f;

float StageTerm(float stage) {
    return stage >= 6 ? 0.4f * (stage - 6) + 1.4f : 0.3f * (stage - 3) + 0.5f;
}

}  // namespace

void Support_Data::OnObjectInited() {
    const float base = StageTerm(static_cast<float>(GameSetup::stageSelected)) + 1;
    const auto wave = static_cast<float>(GamePlay_Data::Wave());
    const auto maxWave = static_cast<float>(GamePlay_Data::MaxWave());
    const auto level = static_cast<std::size_t>(GameSetup::gameLevel);

    SetCurrentData(data->CloneData());
    auto& stats = currentData().As<AttackData>();
    stats.maxHp *= base + kHpPerWave * wave;
    stats.damage *= base + kDamagePerWave * std::min(wave, kDamageGrowthEnd * maxWave);
    stats.maxHp *= kHpByLevel.at(level);
    stats.damage *= kDamageByLevel.at(level);
    if (GameSetup::gameMode == GameMode::tournament && wave >= kFirstLateTournamentWave) {
        stats.maxHp *= 1 + kLateTournamentHpPerWave * wave;
    }
    Base_Data::OnObjectInited();
}

void Support_AutoDestruct::Setup(float time) {
    timeLife = time;
    StopAllRoutines();
    StartRoutine(IEDestroy());
}

Routine Support_AutoDestruct::IEDestroy() {
    co_await Seconds(timeLife);
    if (Require<Base_Data>().isLife()) Require<Base_TakeDamager>().KnockDown();
}

void Soldier_Appear::OnObjectInited() {
    object().GetInChildren<BaseAnimate>()->ForceAnimation(stateAppear, Track::kAction);
}

}  // namespace hk
