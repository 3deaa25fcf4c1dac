/*
 * Scales hit points and damage in place, so a record must pass through once only. Stage and wave
 * add up; difficulty and tournament factors multiply the sum.
 */
#include "game/combat/core/battle_growth.h"

#include <algorithm>
#include <array>

#include "game/battle/state/battle_data.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

// By `GameLevel`.
constexpr std::array kHpByLevel{1.0f, 1.3f, 1.5f};
constexpr std::array kDamageByLevel{1.0f, 1.15f, 1.9f};

constexpr float kHpPerWave = 0.4f;
constexpr float kDamagePerWave = 0.7f;
/// Damage stops growing after this share of the stage's waves.
constexpr float kDamageGrowthShare = 0.6f;
constexpr float kTournamentFromWave = 7;
constexpr float kTournamentHpPerWave = 0.2f;

}  // namespace

void GrowWithBattle(AttackData& stats, float stageTerm) {
    const auto wave = static_cast<float>(GamePlay_Data::Wave());
    const auto maxWave = static_cast<float>(GamePlay_Data::MaxWave());
    const auto level = static_cast<std::size_t>(GameSetup::gameLevel);

    stats.maxHp *= stageTerm + 1 + kHpPerWave * wave;
    // With 20 waves the growth stops at wave 12: at a stage term of 0.5 the factor is then 0.5 + 1
    // + 8.4 = 9.9.
    stats.damage *= stageTerm + 1 + kDamagePerWave * std::min(wave, kDamageGrowthShare * maxWave);
    stats.maxHp *= kHpByLevel.at(level);
    stats.damage *= kDamageByLevel.at(level);
    if (GameSetup::gameMode == GameMode::tournament && wave >= kTournamentFromWave) {
        // Counts from wave 0, so the factor starts at 2.4 on wave 7.
        stats.maxHp *= 1 + kTournamentHpPerWave * wave;
    }
}

}  // namespace hk
