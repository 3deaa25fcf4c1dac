#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace hk::cloud {

/// Work from many clients for a few threads of its own, which take it in turns by client: a client with a
/// hundred jobs waiting holds up another's first one by one job, not by a hundred.
class FairQueue {
public:
    using Clock = std::chrono::steady_clock;
    /// Told whether it starts within the queue's patience. One that starts too late should only say so.
    using Job = std::function<void(bool inTime)>;

    FairQueue(int threads, Clock::duration patience);

    /// Tells the jobs that have not started that they are late, and waits for those that have.
    ~FairQueue();

    FairQueue(const FairQueue&) = delete;
    FairQueue& operator=(const FairQueue&) = delete;

    /// `since` is when the job's request arrived, which may be earlier than now if another queue passed it
    /// on. After `Close` the job is told at once that it is late.
    void Push(std::uint64_t client, Job job, Clock::time_point since = Clock::now());

    /// What the destructor does, earlier.
    void Close();

private:
    struct Waiting {
        Clock::time_point since;
        Job job;
    };

    void Serve();

    const Clock::duration patience_;
    std::mutex mutex_;
    std::condition_variable pushed_;
    std::unordered_map<std::uint64_t, std::deque<Waiting>> waiting_;
    /// The clients with jobs waiting, in the order of their turns.
    std::deque<std::uint64_t> turns_;
    bool closed_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace hk::cloud
