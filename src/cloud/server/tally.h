#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace hk::cloud {

/// Why a connection or a request was turned away.
enum class Refused { Share, Cap, Malformed, TooLarge, Late, Busy };

/// How the log names each kind, in the order of `Refused`.
inline constexpr auto kRefusalNames = std::to_array<std::string_view>(
    {"over an address's share", "at the connection cap", "malformed", "too large", "late", "busy"});
static_assert(kRefusalNames.size() == static_cast<std::size_t>(Refused::Busy) + 1);

/// Counts what the server turned away, by kind, and the requests that the storage failed, with the last
/// failure's text, for a line in the log now and then: that shows an operator an attack or an outage
/// without a line for every stranger or every request. Any thread may count.
class Tally {
public:
    void Count(Refused kind);

    /// A request that the storage could not answer, and why. The text is the storage's, which never holds a
    /// player's secret; the client hears only that the storage is unavailable.
    void Failed(std::string_view why);

    /// What was counted since the last time, if anything: a line for the refusals and one for the
    /// failures. Called from one thread at a time.
    void Log();

private:
    std::array<std::atomic<std::uint64_t>, kRefusalNames.size()> refused_{};
    std::mutex failureMutex_;
    std::uint64_t failures_ = 0;
    std::string lastFailure_;
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

}  // namespace hk::cloud
