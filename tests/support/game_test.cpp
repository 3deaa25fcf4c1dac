#include "support/game_test.h"

#include <filesystem>

#include "engine/core/log.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/static_initial.h"
#include "game/foundation/text/language_manager.h"

namespace hk {
namespace {

/// Puts back what a new process would start with.
void ResetStatics() {
    Random::Seed(1);
    LanguageManager::Reload();
    GameDatas::gemCache = 0;
    GameDatas::crystalCache = 0;
    GameSetup::stageSelected = 2;
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::heroesUsedLegendTournament.clear();
    GameTournamentSetup::tournamentType = TournamentType::normal;
}

}  // namespace

GameTest::GameTest() : errorsBefore_(Log::errorCount()) {
    Log::SetLevel(Log::Level::error);
    Start(kStart);
}

GameTest::~GameTest() {
    world_.reset();
    EXPECT_EQ(Log::errorCount(), errorsBefore_) << "the game logged an error";
}

void GameTest::Start(DateTime now) {
    ResetStatics();
    services_.emplace(
        platform::Services::Options{.dataDir = folder_.path(), .scriptedNow = now, .headless = true});
    world_.emplace();
    // The nameless scene that a world starts with is never reported as unloaded, so tests get a real one.
    world_->AddScene("Test", [](Object&) {});
    world_->LoadScene("Test");
    world_->Step();
    StaticInitial::Init();
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_->Step();
        services_->EndFrame(Time::kStep);
    }
}

void GameTest::Wait(float seconds) {
    Step(RoundToInt(seconds * Time::kFramesPerSecond));
}

void GameTest::ChangeScene(const Builder& build) {
    world_->AddScene("Test", build);
    world_->LoadScene("Test");
    Step();
}

void GameTest::Restart(TimeSpan away) {
    const DateTime now = platform::Now() + away;
    world_->quitting();
    world_.reset();
    services_.reset();
    Start(now);
}

void GameTest::Kill() {
    namespace fs = std::filesystem;
    const DateTime now = platform::Now();
    // Copied while the game still runs, as a kill leaves them; the shared-memory index is rebuilt on opening.
    TempFolder left;
    for (const fs::directory_entry& file : fs::directory_iterator(folder_.path())) {
        if (!file.path().string().ends_with("-shm"))
            fs::copy(file.path(), left.path() / file.path().filename());
    }
    world_.reset();
    services_.reset();
    for (const fs::directory_entry& file : fs::directory_iterator(folder_.path()))
        fs::remove_all(file.path());
    fs::copy(left.path(), folder_.path(), fs::copy_options::recursive);
    Start(now);
}

}  // namespace hk
