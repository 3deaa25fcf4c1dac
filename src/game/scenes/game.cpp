/*
 * Ties the machine's services, the world and the scenes into one game, and runs it in a window.
 * The constructor only seeds and registers; the start-up steps wait for the first `Enter`, which
 * then asks the world for a scene. Each `Step` advances the world by a frame and then lets the
 * services finish it.
 */
#include "game/scenes/game.h"

#include <random>

#include "engine/app/frame_pacer.h"
#include "engine/app/window.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "game/battle/talents/talent.h"
#include "game/foundation/ads/ad_providers.h"
#include "game/foundation/state/static_initial.h"
#include "game/online/backup/auto_backup.h"
#include "game/online/cloud_database_manager.h"
#include "game/online/downloader.h"
#include "game/online/player_banned_manager.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/common.h"
#include "game/scenes/menu_rewards.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/start/start_scene.h"

namespace hk {
namespace {

void RegisterScenes(World& world) {
    world.AddScene(kStartScene, BuildStartScene);
    world.AddScene("GameMenu", BuildMenuScene);
    world.AddScene("GamePlay", BuildBattleScene);
    // The admin scene has no builder of its own: the panel goes into the HUD layer of an otherwise
    // common scene.
    world.AddScene(kAdminScene, [](Object& scene) { BuildAdminPanel(BuildCommon(scene).hud); });
}

/// What runs once, before the first scene: the objects that live across scenes, and the hooks between them.
void Boot() {
    StaticInitial::Init();
    StartRewardClocks();
    Talent::ResetTalent();
    PrimaryAds::CreateInstance();
    VideoAdsStub::CreateInstance();
    CloudDatabaseManager::Init();
    AutoBackup::CreateInstance();
    Downloader::CreateInstance();
    moreGame::Downloader::CreateInstance();
}

}  // namespace

Game::Game(const platform::Services::Options& options, std::uint64_t seed) : services_(options) {
    Random::Seed(seed);
    RegisterTemplates();
    RegisterScenes(world_);
}

void Game::Enter(const std::string& scene) {
    // The flag is set before `Boot` is called, so later scene changes skip it, and a `Boot` that
    // throws is not run again.
    if (!std::exchange(booted_, true)) Boot();
    world_.LoadScene(scene);
}

void Game::Step() {
    world_.Step();
    // The services are told a fixed frame length, however long the frame really took: at 60 frames
    // per second, 1/60 of a second.
    services_.EndFrame(1.0 / Time::kFramesPerSecond);
}

int PlayInWindow(const platform::Services::Options& options, const std::string& scene, Vec2 size) {
    try {
        // Made inside the `try`, so that unusable data or settings end in a logged message and a
        // failure status.
        Game game(options, std::random_device{}());
        Window window({.title = "Heartkeep", .icon = "pictures/icon", .size = size});
        Speaker speaker;
        game.Enter(scene);
        for (FramePacer pacer; window.PollEvents();) {
            game.Step();
            speaker.Update();
            window.Present();
            // One step has already run in this round, so only the rest are caught up, without
            // being drawn. If 3 are due, 2 run here and the third opens the next round; if 1 is
            // due, none run here.
            for (int late = pacer.WaitForSteps() - 1; late > 0; --late) game.Step();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace hk
