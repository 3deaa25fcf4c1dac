#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The debug log, on standard error. An error is a fault of ours, and fails any script or test that
/// meets it; trouble from outside (the network, the disk, a damaged record) is a warning.
namespace hk::Log {

enum class Level { info, warning, error };

void Write(Level level, std::string_view message);
/// Drops messages below `level`.
void SetLevel(Level level);
/// How many errors have been logged since the program started.
int errorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace hk::Log
