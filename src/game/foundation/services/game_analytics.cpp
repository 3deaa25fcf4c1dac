/*
 * Forwards game events to the platform's analytics, each with a name and a single parameter. The
 * public functions choose the names, and the LogEvent template turns the value into text before
 * sending it.
 */
#include "game/foundation/services/game_analytics.h"

#include "game/foundation/text/format.h"
#include "platform/services.h"

namespace hk::GameAnalytics {
namespace {

template <class Value>
void LogEvent(std::string_view name, std::string_view parameter, const Value& value) {
    platform::Services::Get().analytics().LogEvent(name, parameter, ToString(value));
}

}  // namespace

void LogEventPlayGame(int stage) {
    LogEvent("play_game", "stage", stage);
}

void LogEventWinGame(int stage) {
    LogEvent("win_game", "stage", stage);
}

// Sends two events, since one holds a single parameter: stage 3, wave 7 gives lose_game_stage_3
// with wave 7, then lose_game with stage 3.
void LogEventDefeatGame(int stage, int wave) {
    LogEvent(Format("lose_game_stage_{0}", stage), "wave", wave);
    LogEvent("lose_game", "stage", stage);
}

void LogEventWatchVideo(std::string_view videoID) {
    LogEvent("watch_video_reward", "videoID", videoID);
}

void LogEventClickButton(std::string_view buttonName) {
    LogEvent("click_on_button", "button", buttonName);
}

void LogEventPurchaser(std::string_view id) {
    LogEvent("purchaser", "id", id);
}

}  // namespace hk::GameAnalytics
