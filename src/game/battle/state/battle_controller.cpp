/*
 * Stops and restarts game time around the boards, and turns the end of a battle into saved
 * progress and a result board. Opening a board sets the pause scale to 0, and closing one leads to
 * ResumeIfUncovered, which decides whether time may run again. EndGame starts a routine that
 * stores the result, waits, pauses and branches on the game mode. In normal mode the records are
 * updated first, because the reward depends on how the stars changed.
 */
#include "game/battle/state/battle_controller.h"

#include "game/battle/boards/result_boards.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/state/map_save.h"
#include "game/battle/state/victory_reward.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/services/game_analytics.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/time/time_game.h"
#include "game/menu/menu_controller.h"
#include "game/online/tournament/tournament_result.h"

namespace hk {
namespace {

constexpr float kSecondsBeforeResult = 2;

/// Analytics follow only a player's first way through the campaign.
bool IsTracked() {
    return GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::normal;
}

// Takes the old stars as an argument because SetStarStage overwrites them. A win is worth the
// level's index plus one: index 1 on a stage that had 1 star gives 2, so 1 new star is counted.
void RecordVictory(int stage, int oldStars) {
    GameDatas::SetCountLose(0);
    // Without this check, winning stage 3 again would set a player who is at stage 10 back to
    // stage 4.
    if (!GameDatas::IsStagePassed(stage)) GameDatas::SetStageCurrent(stage + 1);
    GameMenu_Controller::AddAction(MenuAction::selectStage);
    const int stars = static_cast<int>(GameSetup::gameLevel) + 1;
    if (const int earned = stars - oldStars; earned > 0) {
        GameDatas::SetStarStage(stage, stars);
        QuestValue::countEarnNewStar.Add(earned);
    }
    QuestValue::countStageWin.Add();
    QuestValue::countWinContinuousStage.Add();
    if (IsTracked()) GameAnalytics::LogEventWinGame(stage);
}

void RecordDefeat(int stage) {
    GameDatas::SetCountLose(GameDatas::CountLose() + 1);
    QuestValue::countWinContinuousStage.Set(0);
    if (IsTracked()) GameAnalytics::LogEventDefeatGame(stage, GamePlay_Data::Wave());
}

void UpdateNormal(bool victory) {
    const int stage = GameSetup::stageSelected;
    const int oldStars = GameDatas::GetStarStage(stage);
    victory ? RecordVictory(stage, oldStars) : RecordDefeat(stage);
    // A defeat leaves the stars as they were, so it too counts as playing again and is paid at the
    // lower rate, even on a stage that has not been won.
    const bool playAgain = oldStars >= GameDatas::GetStarStage(stage);

    AudioManager::PlaySoundStatic(victory ? "victory" : "defeat");
    Object* board = Board_UIs::Instance->OpenAndReturnBoard(victory ? "BoardVictory" : "BoardDefeat");
    board->Require<BoardSummary>().gifts =
        VictoryRewardCaculator::GetReward(stage, GameSetup::gameLevel, GamePlay_Data::Wave(),
                                          GamePlay_Data::MaxWave(), playAgain)
            .Gifts();
}

void UpdateTournament(const GamePlay_Controller& controller) {
    // Copied before the request goes out, so the board shows the same numbers that were submitted.
    const int wave = GamePlay_Data::Wave();
    const TimeSpan playTime = GamePlay_Data::TimePlay();
    SubmitTournamentResult(wave, playTime, Guarded(controller, [wave, playTime](bool success) {
                               Object* board =
                                   Board_UIs::Instance->OpenAndReturnBoard("BoardUpdateTournament");
                               board->Require<BoardUpdateTournament>().Setup(success, wave, playTime);
                           }));
}

}  // namespace

Object* GamePlay_Controller::OpenAndReturnBoard(std::string_view boardName) {
    TimeGame::SetTimeScalePauseGame(0);
    Object* board = Board_UIs::Instance->OpenAndReturnBoard(boardName);
    if (!board) CloseBoard(boardName);  // or nothing would ever end the pause
    return board;
}

void GamePlay_Controller::CloseBoard(std::string_view boardName) {
    Board_UIs::Instance->CloseBoard(boardName);
    ResumeIfUncovered();
}

void GamePlay_Controller::ResumeIfUncovered() const {
    // Without the second check, closing the result board would set the finished battle going
    // again.
    if (!Board_UIs::Instance->IsBoardOpening() && !endGame()) TimeGame::SetTimeScalePauseGame(1);
}

void GamePlay_Controller::ChangeSpeedGame() {
    TimeGame::SetTimeSpeedGame(TimeGame::TimeSpeedGame() == 1 ? 2 : 1);
}

void GamePlay_Controller::EndGame(bool victory) {
    if (!endGame()) StartRoutine(IEEndGame(victory));
}

void GamePlay_Controller::Start() {
    // Close buttons, and the shop that the menu shares, go straight to the host.
    Board_UIs::Instance->onClosed.Add(*this, &GamePlay_Controller::ResumeIfUncovered);
    if (IsTracked()) GameAnalytics::LogEventPlayGame(GameSetup::stageSelected);
}

Routine GamePlay_Controller::IEEndGame(bool victory) {
    MapSave::Clear();
    // Set before the wait, so that EndGame refuses a second result meanwhile and the setters of
    // GamePlay_Data hold lives and wave still.
    victory_ = victory;
    GameDatas::SetWaveClearCurrent(GamePlay_Data::Wave());
    AudioManager::PlayMusicStatic(nullptr);
    co_await RealSeconds(kSecondsBeforeResult);

    TimeGame::SetTimeScalePauseGame(0);
    AudioManager::Pause();
    // The result boards are opened straight on the host, since the pause is already in place.
    if (GameSetup::gameMode == GameMode::normal) UpdateNormal(victory);
    if (GameSetup::gameMode == GameMode::tournament) UpdateTournament(*this);
}

}  // namespace hk
