// The whole game as a player meets it: how fast it plays, draws, starts and loads, and what memory it holds.
// Drawing is off screen, on whatever OpenGL the machine has; without a graphics card that is software.
// Each states its limit in a counter named limit_...; memory is counted above what an empty SDL window takes.

#include <chrono>
#include <fstream>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "drive/script.h"
#include "engine/core/log.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "platform/temp_folder.h"

namespace hk {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Vec2 kScreen{540, 960};
constexpr double kLeastTimesRealTime = 100;
constexpr int kMostDrawCalls = 40;
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kMostSceneLoadMilliseconds = 300;
constexpr double kMostTimesTheEmptyWindow = 2;
constexpr double kMostMegabytesAboveTheEmptyWindow = 120;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A line of /proc/self/status, such as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

/// A player at the end of the campaign, with every guide done and everything fully grown.
struct Veteran {
    Veteran() {
        Log::SetLevel(Log::Level::error);
        GameDatas::SetStageCurrent(GameDatas::StageMax());
        for (const TutorialID guide : AllMembers<TutorialID>()) GameDatas::ClearTutorial(guide);
        for (const TowerDatabase* tower : ResourcesData::GetTowerDatabases())
            tower->SetRank(TowerDatabase::rankMax());
        for (const HeroID hero : {HeroID::farios, HeroID::voka}) {
            GameDatas::UnlockHero(hero);
            GameDatas::AddHeroSelected(hero);
        }
        for (const HeroID hero : GameDatas::heroesSelected())
            GameDatas::SetLevelHero(hero, GameDatas::kMaxHeroLevel);
    }

    TempFolder folder;
    drive::Player player{
        {.dataDir = folder.path(), .scriptedNow = DateTime::FromCalendar(2027, 3, 1), .headless = true},
        1,
        kScreen};
    drive::Script script{player};
};

/// Calls `watch` at the end of every frame.
struct Onlooker final : WorldSystem {
    Action watch;
    void Run(Phase phase) override {
        if (phase == Phase::finish) Call(watch);
    }
};

/// The bot plays the last stage, without drawing.
void LateStage(benchmark::State& state) {
    Veteran veteran;
    const auto start = Clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        veteran.script.RunLine("battle 20 normal");
        veteran.script.RunLine("autoplay");
    }
    state.counters["times_real_time"] = Time::realNow() * 1000 / MillisecondsSince(start);
    state.counters["limit_times_real_time"] = kLeastTimesRealTime;
}

/// The same battle, with every frame of its last three waves drawn, as a player sees them: a frame that draws
/// only now and then would read all that arrived since at once.
void LateBattleDrawing(benchmark::State& state) {
    Veteran veteran;
    Window& window = veteran.player.window();
    std::vector<double> milliseconds;
    int mostCalls = 0;
    World::System<Onlooker>().watch = [&] {
        if (GamePlay_Data::Wave() + 3 <= GamePlay_Data::MaxWave() || GamePlay_Controller::HasEnded()) return;
        const auto start = Clock::now();
        window.Present();
        window.Finish();
        milliseconds.push_back(MillisecondsSince(start));
        mostCalls = std::max(mostCalls, window.drawCalls());
    };
    for ([[maybe_unused]] auto iteration : state) {
        veteran.script.RunLine("battle 20 normal");
        veteran.script.RunLine("autoplay");
    }
    if (milliseconds.empty()) return state.SkipWithError("the bot lost before the last waves");
    std::ranges::sort(milliseconds);
    state.counters["most_draw_calls"] = mostCalls;
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["limit_draw_calls"] = kMostDrawCalls;
    state.counters["limit_p99_ms"] = kFrameMilliseconds;
}

/// From the frame that changes the scene, coming from the other scene, to the picture in which the scene's
/// own pictures are read: its second, since its first shows only the shut gate.
void SceneLoad(benchmark::State& state, const char* from, const char* to) {
    Veteran veteran;
    Window& window = veteran.player.window();
    for ([[maybe_unused]] auto iteration : state) {
        veteran.script.RunLine(from);
        for (int second = 0; second < 3; ++second, veteran.player.Wait(1)) window.Present();
        const auto start = Clock::now();
        veteran.script.RunLine(to);
        window.Present();
        veteran.player.Step();
        window.Present();
        window.Finish();
        state.SetIterationTime(MillisecondsSince(start) / 1000);
    }
    state.counters["limit_ms"] = kMostSceneLoadMilliseconds;
}

/// Runs this program again to do only `probe`, and returns the numbers that it prints. Start-up time and peak
/// memory mean something only in a process that has done nothing else.
std::vector<double> InNewProcess(const std::string& probe) {
    std::vector<double> numbers;
    setenv("HEARTKEEP_PROBE", probe.c_str(), 1);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen("exec /proc/$PPID/exe", "r"), pclose);
    unsetenv("HEARTKEEP_PROBE");
    for (double number = 0; std::fscanf(output.get(), "%lf", &number) == 1;) numbers.push_back(number);
    return numbers;
}

void ProbeEmptyWindow() {
    const auto start = Clock::now();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y),
                                          SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    fmt::print("{} {}\n", MillisecondsSince(start), Megabytes("VmHWM:"));
}

void ProbeFirstPicture() {
    const auto start = Clock::now();
    Veteran veteran;
    veteran.script.RunLine("start");
    veteran.player.window().Present();
    veteran.player.window().Finish();
    fmt::print("{}\n", MillisecondsSince(start));
}

/// Goes round the campaign two and a half times, through the menu, drawing every two seconds.
void ProbeFiftyBattles() {
    Veteran veteran;
    World::System<Onlooker>().watch = [&] {
        if (Time::frame() % 120 == 0) veteran.player.window().Present();
    };
    for (int battle = 1; battle <= 50; ++battle) {
        veteran.script.RunLine(fmt::format("battle {} normal", battle % 20 + 1));
        veteran.script.RunLine("autoplay");
        veteran.script.RunLine("menu");
        veteran.player.Wait(5);
        if (battle == 30 || battle == 50) fmt::print("{} ", Megabytes("VmRSS:"));
    }
    fmt::print("{}\n", Megabytes("VmHWM:"));
}

void FirstPicture(benchmark::State& state) {
    double empty = 0;
    for ([[maybe_unused]] auto iteration : state) {
        empty += InNewProcess("empty").at(0);
        state.SetIterationTime(InNewProcess("first").at(0) / 1000);
    }
    state.counters["empty_window_ms"] = benchmark::Counter(empty, benchmark::Counter::kAvgIterations);
    state.counters["limit_ms"] =
        benchmark::Counter(kMostTimesTheEmptyWindow * empty, benchmark::Counter::kAvgIterations);
}

/// Peak and resident memory above what the empty window took at its peak, which should not grow from the
/// thirtieth battle to the fiftieth.
void Memory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double empty = InNewProcess("empty").at(1);
        const std::vector<double> game = InNewProcess("battles");
        state.counters["after_30_battles_mb"] = game.at(0) - empty;
        state.counters["after_50_battles_mb"] = game.at(1) - empty;
        state.counters["peak_mb"] = game.at(2) - empty;
        state.counters["empty_window_mb"] = empty;
    }
    state.counters["limit_peak_mb"] = kMostMegabytesAboveTheEmptyWindow;
}

BENCHMARK(LateStage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LateBattleDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, battle, "menu", "battle 20 normal")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, menu, "battle 20 normal", "menu")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPicture)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace hk

int main(int argc, char** argv) {
    if (const char* probe = std::getenv("HEARTKEEP_PROBE")) {
        const std::map<std::string, void (*)()> probes{{"empty", hk::ProbeEmptyWindow},
                                                       {"first", hk::ProbeFirstPicture},
                                                       {"battles", hk::ProbeFiftyBattles}};
        probes.at(probe)();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
