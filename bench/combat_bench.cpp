// What a frame of a crowded battle costs to simulate. Limits: with 300 enemies, a p99 of 2 ms; with 1,200, at
// most five times what 300 cost.

#include <algorithm>
#include <chrono>
#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/core/object_init.h"
#include "game/combat/enemies/summon.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/util/game_extension.h"
#include "game/scenes/game.h"
#include "platform/temp_folder.h"

namespace hk {
namespace {

constexpr int kTowers = 25;
constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 3000;
constexpr double kMostP99Milliseconds = 2;
constexpr int kSmallCrowd = 300;
constexpr double kMostTimesTheSmallCrowd = 5;

/// The last stage, past its opening, with the waves held back.
void EnterBattle(Game& game) {
    GameSetup::stageSelected = 20;
    game.Enter("GamePlay");
    game.Step();
    GamePlay_SpawnEnemies::Instance->StopAllRoutines();
    GamePlay_Data::SetWave(GamePlay_Data::MaxWave());
    GamePlay_Controller::Instance->ChangeSpeedGame();
}

LaneSpot AnywhereOnTheRoad() {
    const PathLanes& path = Random::Pick(Map::GetPaths(WayType::road));
    return {&path, Random::Range(0, 3), Random::Range(0.0f, GameExtension::GetLengthPath(path.front()) - 1)};
}

/// Every kind in turn, fully grown and with every perk, beside the road.
void AddTowers() {
    const auto& kinds = ResourcesData::GetTowerDatabases();
    std::vector<MapLayout::TowerSpot> spots;
    for (int i = 0; i < kTowers; ++i)
        spots.push_back({std::to_string(i), AnywhereOnTheRoad().point() + Vec2{1, 0}});
    Object& holder =
        World::Current().scene().AddChild("Towers", [&](Object& root) { AddTowerPoints(root, spots); });

    std::size_t built = 0;
    for (TowerPoint* point : holder.GetAllInChildren<TowerPoint>()) {
        const TowerDatabase* kind = kinds[built++ % kinds.size()];
        while (!kind->source) kind = kinds[built++ % kinds.size()];
        kind->SetRank(TowerDatabase::rankMax());
        point->object().SetActive(true);
        point->Build(*kind);
        while (!point->data()->IsMaxLevel()) point->Upgrade();
    }
}

/// Beside Andor, whom a new player brings along.
void AddHeroes() {
    for (const HeroID id : {HeroID::farios, HeroID::voka}) {
        const Template& hero = *ResourcesData::GetHeroDatabase(id)->source;
        hero.Instantiate(AnywhereOnTheRoad().point()).Require<ObjectInit>().InitObject();
    }
}

/// Replaces those who have died or got through.
void FillRoad(int enemies) {
    using enum EnemyID;
    static constexpr EnemyID kCrowd[] = {enemy1,  enemy2,  enemy3,  enemy4,  enemy5, enemy7, enemy9,
                                         enemy17, enemy21, enemy23, enemy24, enemy1, enemy2, enemy12};
    while (GamePlay_Data::CountEnemies() < enemies) {
        const LaneSpot spot = AnywhereOnTheRoad();
        SummonEnemy(Random::Pick(kCrowd), spot.point(), spot);
    }
    if (GamePlay_Data::Healthy() < 1000) GamePlay_Data::SetHealthy(100000);
}

/// That many enemies against 25 towers of level 20 and three heroes, at double speed.
void CrowdedBattleFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TempFolder folder;
    Log::SetLevel(Log::Level::error);
    platform::Services::Options options{.headless = true};
    options.dataDir = folder.path();
    Game game(options, 1);
    EnterBattle(game);
    AddTowers();
    AddHeroes();

    const auto frame = [&] {
        const auto start = Clock::now();
        FillRoad(static_cast<int>(state.range(0)));
        game.Step();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) milliseconds.push_back(frame());

    const double mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / milliseconds.size();
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    // Read off when the small crowd ran first, as it does unless filtered out.
    static double smallCrowdMean = 0;
    if (state.range(0) == kSmallCrowd) {
        smallCrowdMean = mean;
        state.counters["limit_p99_ms"] = kMostP99Milliseconds;
    } else if (smallCrowdMean > 0) {
        state.counters["times_300"] = mean / smallCrowdMean;
        state.counters["limit_times_300"] = kMostTimesTheSmallCrowd;
    }
}

BENCHMARK(CrowdedBattleFrame)
    ->Arg(kSmallCrowd)
    ->Arg(1200)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hk
