#include "game/foundation/time/time_online.h"

#include <string>

#include "platform/daytime.h"
#include "platform/services.h"

namespace hk::TimeOnline {
namespace {

/// No frame is drawn during the query, so a silent server must not hold it for long.
constexpr std::chrono::milliseconds kTimeout{1500};

std::optional<DateTime> Ask() {
    const platform::Settings& settings = platform::Services::Get().settings();
    if (settings.timeServerHost.empty()) return platform::Now();
    const auto reply = platform::QueryDaytime(settings.timeServerHost, settings.timeServerPort, kTimeout);
    return reply ? ParseReply(*reply) : std::nullopt;
}

}  // namespace

void GetUTCTime(const std::function<void(DateTime)>& callback) {
    if (const auto now = Ask(); now && callback) callback(*now);
}

std::optional<DateTime> ParseReply(std::string_view reply) {
    constexpr std::size_t kDateAt = 7;
    constexpr std::size_t kFieldLength = 8;  // of "yy-MM-dd" and of "HH:mm:ss"
    constexpr std::size_t kTimeAt = kDateAt + kFieldLength + 1;
    if (reply.size() < kTimeAt + kFieldLength || reply[kTimeAt - 1] != ' ') return std::nullopt;

    const std::string date(reply.substr(kDateAt, kFieldLength));
    const std::string time(reply.substr(kTimeAt, kFieldLength));
    return DateTime::ParseIso("20" + date + "T" + time + "Z");
}

}  // namespace hk::TimeOnline
