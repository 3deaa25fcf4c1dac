#include "platform/analytics.h"

#include <fstream>

#include "version.h"

namespace hk::platform {

void UsageLog::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    // Failures are ignored throughout: a lost line is not worth troubling the player with.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (!error && size >= kMaxBytes) std::filesystem::rename(file_, file_.string() + ".old", error);

    std::ofstream(file_, std::ios::app)
        << clock_.Now().ToIso() << ' ' << name << ' ' << parameter << '=' << value << '\n';
}

void UsageLog::Initialize(std::function<void()> onComplete) {
    initialized_ = true;
    onComplete();
}

void UsageLog::ActivateApp() {
    LogEvent("activate_app", "version", kVersion);
}

}  // namespace hk::platform
