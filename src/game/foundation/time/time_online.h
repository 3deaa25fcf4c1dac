#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/date_time.h"

namespace hk {

struct TimeStruct {
    DateTime datetime;
};

/// A time that the player cannot set, for the tournaments.
namespace TimeOnline {

/// Asks the daytime server of the settings, blocking for a moment, and calls back with its time in the
/// device's zone; on any failure it does not call back. Without a server, the device's own clock answers.
void GetUTCTime(const std::function<void(DateTime)>& callback);

/// From a reply such as "\n60619 24-11-05 13:07:42 …", which is in UTC, to the device's zone.
std::optional<DateTime> ParseReply(std::string_view reply);

}  // namespace TimeOnline
}  // namespace hk
