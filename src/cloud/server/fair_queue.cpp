#include "cloud/server/fair_queue.h"

#include <utility>

namespace hk::cloud {

FairQueue::FairQueue(int threads, Clock::duration patience) : patience_(patience) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

FairQueue::~FairQueue() {
    Close();
}

void FairQueue::Push(std::uint64_t client, Job job, Clock::time_point since) {
    {
        std::unique_lock lock(mutex_);
        if (closed_) {
            lock.unlock();
            return job(false);
        }
        auto& jobs = waiting_[client];
        if (jobs.empty()) turns_.push_back(client);
        jobs.push_back({since, std::move(job)});
    }
    pushed_.notify_one();
}

void FairQueue::Close() {
    // Outside the lock, since a job may push another.
    std::unordered_map<std::uint64_t, std::deque<Waiting>> late;
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        late.swap(waiting_);
        turns_.clear();
    }
    pushed_.notify_all();
    for (auto& [client, jobs] : late) {
        for (Waiting& waiting : jobs) waiting.job(false);
    }
    threads_.clear();
}

void FairQueue::Serve() {
    for (;;) {
        Waiting next;
        {
            std::unique_lock lock(mutex_);
            pushed_.wait(lock, [this] { return closed_ || !turns_.empty(); });
            if (closed_) return;
            const std::uint64_t client = turns_.front();
            turns_.pop_front();
            auto& jobs = waiting_[client];
            next = std::move(jobs.front());
            jobs.pop_front();
            if (jobs.empty()) {
                waiting_.erase(client);
            } else {
                turns_.push_back(client);
            }
        }
        next.job(Clock::now() - next.since <= patience_);
    }
}

}  // namespace hk::cloud
