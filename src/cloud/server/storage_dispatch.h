#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

#include "cloud/protocol.h"
#include "cloud/server/fair_queue.h"

namespace hk::cloud {

class Database;
class Tally;

/// Hands requests to the storage on threads of its own and gives back their answers, each within its
/// deadlines whatever the storage does. Reads go to readers, who never wait for a writer, and what may
/// change something goes to writers; both take clients in turn. A request that the storage has not begun
/// within the patience (waiting for a writer's turn or a lock counts as not begun) is answered busy then,
/// by a watch of its own rather than when a thread comes free, and what the storage has begun is answered
/// by the limit.
class StorageDispatch {
public:
    using Clock = std::chrono::steady_clock;
    /// Called once for each request, on any thread.
    using Reply = std::function<void(Answer)>;

    struct Times {
        /// From a request's last byte until the storage must have begun it.
        Clock::duration patience = std::chrono::seconds(2);
        /// From a request's last byte until the storage must have answered, begun or not.
        Clock::duration limit = std::chrono::milliseconds(4500);
    };

    /// A Unavailable answer with this text was turned away as busy; any other comes from the storage.
    static constexpr char kBusy[] = "the server is busy";

    StorageDispatch(const Database& database, Tally& tally, Times times);

    /// What `Stop` does.
    ~StorageDispatch();

    StorageDispatch(const StorageDispatch&) = delete;
    StorageDispatch& operator=(const StorageDispatch&) = delete;

    /// `since` is when the request's last byte came, from which its deadlines count.
    void Submit(std::uint64_t client, Credentials credentials, Request request, Clock::time_point since,
                Reply reply);

    /// Answers what waits busy, interrupts what the storage has begun, which is answered busy unless it has
    /// committed, and returns once every request has been answered. What comes later is answered busy at
    /// once.
    void Stop();

private:
    class Ticket;
    class Watch;

    void Read(const std::shared_ptr<Ticket>& ticket);
    void Write(const std::shared_ptr<Ticket>& ticket);
    /// Puts the ticket in the writers' queue, and has the watch look at it when its patience runs out.
    void PushWrite(std::uint64_t client, std::shared_ptr<Ticket> ticket);
    void Watched(const std::shared_ptr<Ticket>& ticket);
    /// Answers what the storage said, unless the request has been answered meanwhile.
    void Finish(Ticket& ticket, Answer answer);
    /// Answers busy, unless the request has been answered, or has begun and `evenIfBegun` is false, and
    /// answers whether it did.
    bool TurnAway(Ticket& ticket, bool evenIfBegun);

    const Database& database_;
    Tally& tally_;
    const Times times_;
    std::stop_source stop_;
    std::atomic<bool> stopped_ = false;
    std::unique_ptr<Watch> watch_;
    FairQueue readers_;
    FairQueue writers_;
};

}  // namespace hk::cloud
