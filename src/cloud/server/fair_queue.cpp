/*
 * Push files a job under its client; threads in Serve take one job from the client at the front of
 * turns_, then send that client to the back if it has more. One mutex guards the jobs, the turns
 * and the closed flag, and is released while a job runs.
 */
#include "cloud/server/fair_queue.h"

#include <utility>

namespace hk::cloud {

FairQueue::FairQueue(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

FairQueue::~FairQueue() {
    Close();
}

void FairQueue::Push(std::uint64_t client, Job job) {
    {
        std::unique_lock lock(mutex_);
        if (closed_) {
            lock.unlock();
            return job(false);
        }
        auto& jobs = waiting_[client];
        // A client stands in turns_ once however many jobs it has: with A1, A2, B1 waiting, one
        // thread runs A1, B1, A2.
        if (jobs.empty()) turns_.push_back(client);
        jobs.push_back(std::move(job));
    }
    pushed_.notify_one();
}

void FairQueue::Close() {
    // Outside the lock, since a job may push another.
    std::unordered_map<std::uint64_t, std::deque<Job>> dropped;
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(waiting_);
        turns_.clear();
    }
    pushed_.notify_all();
    for (auto& [client, jobs] : dropped) {
        for (Job& job : jobs) job(false);
    }
    // Destroying the threads joins them, so a job must not call Close.
    threads_.clear();
}

void FairQueue::Serve() {
    for (;;) {
        Job next;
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
        next(true);
    }
}

}  // namespace hk::cloud
