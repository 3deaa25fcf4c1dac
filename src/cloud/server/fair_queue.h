#pragma once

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
    /// Told whether it runs on one of the queue's threads, or is dropped because the queue has closed.
    using Job = std::function<void(bool runs)>;

    explicit FairQueue(int threads);

    /// What `Close` does.
    ~FairQueue();

    FairQueue(const FairQueue&) = delete;
    FairQueue& operator=(const FairQueue&) = delete;

    /// After `Close` the job is told at once that it is dropped.
    void Push(std::uint64_t client, Job job);

    /// Tells the jobs that have not started that they are dropped, and waits for those that have.
    void Close();

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable pushed_;
    std::unordered_map<std::uint64_t, std::deque<Job>> waiting_;
    /// The clients with jobs waiting, in the order of their turns.
    std::deque<std::uint64_t> turns_;
    bool closed_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace hk::cloud
