#pragma once

#include <string_view>

/// The one place where analytics events are named.
namespace hk::GameAnalytics {

void LogEventPlayGame(int stage);
void LogEventWinGame(int stage);
void LogEventDefeatGame(int stage, int wave);
void LogEventWatchVideo(std::string_view videoID);
void LogEventClickButton(std::string_view buttonName);
void LogEventPurchaser(std::string_view id);

}  // namespace hk::GameAnalytics
