/*
 * Holds the numbers of the running battle and announces their changes as events. Start fills in
 * gold and lives, from a snapshot if there is one, and then starts the clock. Running out of lives
 * leads from SetHealthy to the controller's EndGame, after which the guarded setters return early.
 */
#include "game/battle/state/battle_data.h"

#include <array>

#include "game/battle/state/battle_controller.h"
#include "game/battle/state/map_save.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

// Stage 9 still starts with 1200, stage 10 with 1800.
int StartingGold() {
    constexpr int kFirstRichStage = 10;
    return GameSetup::stageSelected < kFirstRichStage ? 1200 : 1800;
}

int StartingLives() {
    constexpr std::array kByLevel{30, 20, 10};
    constexpr int kInTournaments = 20;
    return GameSetup::gameMode == GameMode::normal ? kByLevel.at(static_cast<int>(GameSetup::gameLevel))
                                                   : kInTournaments;
}

}  // namespace

void GamePlay_Data::SetGold(int gold) {
    Instance->gold_ = gold;
    EventDispatcher::PostEvent(EventID::GoldChanged);
}

void GamePlay_Data::SetHealthy(int healthy) {
    if (GamePlay_Controller::HasEnded()) return;
    // Must come before the store, as Healthy() still gives the old count here. The first call from
    // Start raises the lives from 0, so it shows no warning.
    if (healthy < Healthy() && Instance->sosObj) Instance->sosObj->SetActive(true);
    Instance->healthy_ = healthy;
    EventDispatcher::PostEvent(EventID::HealthyChanged);
    // Comes last, so the final count is stored and posted before the battle ends.
    if (healthy <= 0) GamePlay_Controller::Instance->EndGame(false);
}

void GamePlay_Data::SetWave(int wave) {
    if (GamePlay_Controller::HasEnded()) return;
    Instance->wave_ = wave;
    EventDispatcher::PostEvent(EventID::WaveChanged);
}

void GamePlay_Data::SetMaxWave(int maxWave) {
    if (!GamePlay_Controller::HasEnded()) Instance->maxWave_ = maxWave;
}

TimeSpan GamePlay_Data::TimePlay() {
    const double seconds = static_cast<float>(Time::now()) - Instance->timeStart_;
    return TimeSpan::FromSeconds(std::round(seconds * 1000) / 1000);
}

void GamePlay_Data::Start() {
    SetGold(MapSave::current ? MapSave::current->gold : StartingGold());
    SetHealthy(MapSave::current ? MapSave::current->healthy : StartingLives());
    timeStart_ = static_cast<float>(Time::now());
}

}  // namespace hk
