#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace hk::platform {

/// What a daytime server says before it hangs up; nothing when it cannot be reached, or has not finished
/// within `timeout`. Blocks the caller meanwhile.
std::optional<std::string> QueryDaytime(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace hk::platform
