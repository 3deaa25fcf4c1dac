/*
 * Gathers refusals in one atomic counter per kind, and storage failures as a count and a text
 * under a mutex, until `Log` swaps them for zero and writes what it took. `since_` has no lock and
 * relies on `Log` having one caller at a time.
 */
#include "cloud/server/tally.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace hk::cloud {
namespace {

/// What a log line quotes of the storage's own words at most.
constexpr std::size_t kLongestFailure = 200;

}  // namespace

void Tally::Count(Refused kind) {
    refused_[static_cast<std::size_t>(kind)].fetch_add(1, std::memory_order_relaxed);
}

void Tally::Failed(std::string_view why) {
    const std::lock_guard lock(failureMutex_);
    ++failures_;
    lastFailure_.assign(why.substr(0, kLongestFailure));
}

void Tally::Log() {
    std::array<std::uint64_t, kRefusalNames.size()> refused{};
    // Reading and zeroing are one step, so a refusal counted meanwhile is not lost but falls to
    // the next call.
    for (std::size_t kind = 0; kind < refused.size(); ++kind) refused[kind] = refused_[kind].exchange(0);
    std::uint64_t failures = 0;
    std::string lastFailure;
    {
        // Held for the swap alone, so that `Failed` does not wait while the log is written.
        const std::lock_guard lock(failureMutex_);
        failures = std::exchange(failures_, 0);
        lastFailure = std::exchange(lastFailure_, {});
    }
    const auto now = std::chrono::steady_clock::now();
    // The span restarts even when nothing is logged, so it matches the counters, which were just
    // zeroed too.
    const double seconds = std::chrono::duration<double>(now - std::exchange(since_, now)).count();

    if (std::any_of(refused.begin(), refused.end(), [](std::uint64_t count) { return count > 0; })) {
        std::string counts;
        for (std::size_t kind = 0; kind < refused.size(); ++kind) {
            counts += fmt::format("{}{} {}", kind == 0 ? "" : ", ", refused[kind], kRefusalNames[kind]);
        }
        spdlog::warn("refused in the last {:.0f} s: {}", seconds, counts);
    }
    if (failures > 0) {
        spdlog::error("the storage failed {} requests in the last {:.0f} s; the last: {}", failures, seconds,
                      lastFailure);
    }
}

}  // namespace hk::cloud
