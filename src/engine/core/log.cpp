/*
 * Sends messages to standard error through a single spdlog logger, and counts the errors as they
 * pass.
 */
#include "engine/core/log.h"

#include <atomic>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace hk::Log {
namespace {

std::atomic<int> errors = 0;

// Built at the first call, so code that runs before main can log too.
spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("heartkeep", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Translated(Level level) {
    if (level == Level::info) return spdlog::level::info;
    return level == Level::warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::error) ++errors;
    // The text is passed with its length and not as a format, so braces in it print as they are.
    Logger().log(Translated(level), spdlog::string_view_t(message.data(), message.size()));
}

void SetLevel(Level level) {
    Logger().set_level(Translated(level));
}

int errorCount() {
    return errors;
}

}  // namespace hk::Log
