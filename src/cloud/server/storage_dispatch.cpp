#include "cloud/server/storage_dispatch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "cloud/database.h"
#include "cloud/server/tally.h"

namespace hk::cloud {
namespace {

using Clock = StorageDispatch::Clock;

/// The storage waits for a writer's turn or a lock this much longer than the patience, so that what it
/// gives up on has always been answered busy by the watch: its own error would say less, and sooner.
constexpr auto kOvertime = std::chrono::milliseconds(100);

/// Past its limit, a request that the storage has begun and not ended is answered busy all the same, so
/// that no client waits on a storage call that overran its bounds; such a write may still be done.
constexpr auto kBackstop = std::chrono::milliseconds(500);

/// Where writers take turns, a second one prepares while the first writes, and more would only wait. Every
/// thread holds one connection at most, so that readers and writers together never wait for one.
int WritersFor(const Storage::Capacity& capacity) {
    return std::max(1,
                    capacity.singleWriter ? std::min(2, capacity.connections / 2) : capacity.connections / 2);
}

int ReadersFor(const Storage::Capacity& capacity) {
    return std::max(1, capacity.connections - WritersFor(capacity));
}

Answer Busy() {
    return {Status::Unavailable, StorageDispatch::kBusy};
}

struct Work {
    Credentials credentials;
    Request request;
};

}  // namespace

/// One request on its way through the storage. It is answered once: by the storage, or as busy if the
/// storage has not begun it within its patience, or has not answered it within its limit, or by a stop.
/// What it asks of the storage goes with the first of these, so that a request turned away holds no memory.
class StorageDispatch::Ticket {
public:
    Ticket(std::uint64_t client, Work work, Reply reply, Clock::time_point beginBy, Clock::time_point endBy)
        : client(client), beginBy(beginBy), endBy(endBy), work_(std::move(work)), reply_(std::move(reply)) {}

    /// What the storage is to do, unless the request has been answered already.
    std::optional<Work> Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(work_, std::nullopt);
    }

    /// False once the request has been answered: then the storage must not begin it.
    bool Begin() {
        const std::lock_guard lock(mutex_);
        if (state_ != State::Waiting) return false;
        state_ = State::Begun;
        begunAt_ = Clock::now();
        return true;
    }

    bool HasBegun() const {
        const std::lock_guard lock(mutex_);
        return state_ == State::Begun;
    }

    Clock::time_point begunAt() const {
        const std::lock_guard lock(mutex_);
        return begunAt_;
    }

    /// Unless it has been answered, or has begun and `evenIfBegun` is false. Answers whether it did.
    bool Answer(cloud::Answer answer, bool evenIfBegun) {
        Reply reply;
        {
            const std::lock_guard lock(mutex_);
            if (state_ == State::Over || (state_ == State::Begun && !evenIfBegun)) return false;
            state_ = State::Over;
            work_.reset();
            reply = std::move(reply_);
        }
        reply(std::move(answer));
        return true;
    }

    /// The reply, for a ticket that takes the request on; nothing if it has been answered meanwhile.
    Reply HandOver() {
        const std::lock_guard lock(mutex_);
        if (state_ == State::Over) return {};
        state_ = State::Over;
        return std::move(reply_);
    }

    const std::uint64_t client;
    const Clock::time_point beginBy;
    const Clock::time_point endBy;

private:
    enum class State { Waiting, Begun, Over };

    mutable std::mutex mutex_;
    State state_ = State::Waiting;
    Clock::time_point begunAt_;
    std::optional<Work> work_;
    Reply reply_;
};

/// Runs each task at its time, on a thread of its own, until it is stopped.
class StorageDispatch::Watch {
public:
    using Task = std::function<void()>;

    Watch() : thread_([this](std::stop_token stop) { Run(stop); }) {}

    /// Once stopped, tasks are dropped.
    void At(Clock::time_point when, Task task) {
        bool earliest = false;
        {
            const std::lock_guard lock(mutex_);
            if (stopped_) return;
            earliest = due_.empty() || when < due_.front().when;
            due_.push_back({when, std::move(task)});
            std::push_heap(due_.begin(), due_.end(), Later);
        }
        if (earliest) changed_.notify_one();
    }

    /// Drops what is still to come, and waits for a task under way.
    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        thread_.request_stop();
        if (thread_.joinable()) thread_.join();
        due_.clear();
    }

private:
    struct Due {
        Clock::time_point when;
        Task task;
    };

    static bool Later(const Due& a, const Due& b) { return a.when > b.when; }

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            if (due_.empty()) {
                changed_.wait(lock, stop, [this] { return !due_.empty(); });
                continue;
            }
            const Clock::time_point next = due_.front().when;
            if (Clock::now() < next) {
                changed_.wait_until(lock, stop, next, [&] { return due_.front().when < next; });
                continue;
            }
            std::pop_heap(due_.begin(), due_.end(), Later);
            Task task = std::move(due_.back().task);
            due_.pop_back();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Due> due_;
    bool stopped_ = false;
    std::jthread thread_;
};

StorageDispatch::StorageDispatch(const Database& database, Tally& tally, Times times)
    : database_(database),
      tally_(tally),
      times_(times),
      watch_(std::make_unique<Watch>()),
      readers_(ReadersFor(database.capacity())),
      writers_(WritersFor(database.capacity())) {}

StorageDispatch::~StorageDispatch() {
    Stop();
}

void StorageDispatch::Submit(std::uint64_t client, Credentials credentials, Request request,
                             Clock::time_point since, Reply reply) {
    if (stopped_) {
        tally_.Count(Refused::Busy);
        return reply(Busy());
    }
    const bool reads = Database::Reads(request.operation);
    auto ticket = std::make_shared<Ticket>(client, Work{std::move(credentials), std::move(request)},
                                           std::move(reply), since + times_.patience, since + times_.limit);
    if (!reads) return PushWrite(client, std::move(ticket));
    Watched(ticket);
    readers_.Push(client, [this, ticket = std::move(ticket)](bool runs) {
        if (runs) return Read(ticket);
        TurnAway(*ticket, false);
    });
}

void StorageDispatch::Stop() {
    if (stopped_.exchange(true)) return;
    // What the storage has begun fails at once; the threads answer it, and what waits is answered busy.
    stop_.request_stop();
    readers_.Close();
    writers_.Close();
    watch_->Stop();
}

void StorageDispatch::Read(const std::shared_ptr<Ticket>& ticket) {
    std::optional<Work> work = ticket->Take();
    if (!work || !ticket->Begin()) return;
    const Terms terms{.endBy = ticket->endBy, .stop = stop_.get_token()};
    std::optional<Answer> answer = database_.HandleReading(work->credentials, work->request, terms);
    if (answer) {
        work.reset();
        return Finish(*ticket, std::move(*answer));
    }
    // The player's account is to be opened first, which is a writer's work. The time that the read took
    // does not count against the request's patience.
    Reply reply = ticket->HandOver();
    if (!reply) return;
    const Clock::time_point beginBy = ticket->beginBy + (Clock::now() - ticket->begunAt());
    PushWrite(ticket->client, std::make_shared<Ticket>(ticket->client, std::move(*work), std::move(reply),
                                                       beginBy, ticket->endBy));
}

void StorageDispatch::PushWrite(std::uint64_t client, std::shared_ptr<Ticket> ticket) {
    Watched(ticket);
    writers_.Push(client, [this, ticket = std::move(ticket)](bool runs) {
        if (runs) return Write(ticket);
        TurnAway(*ticket, false);
    });
}

void StorageDispatch::Write(const std::shared_ptr<Ticket>& ticket) {
    std::optional<Work> work = ticket->Take();
    if (!work) return;
    const Terms terms{.beginBy = ticket->beginBy + kOvertime,
                      .endBy = ticket->endBy,
                      .begin = [&ticket] { return ticket->Begin(); },
                      .stop = stop_.get_token()};
    Answer answer = database_.Handle(work->credentials, work->request, terms);
    work.reset();
    Finish(*ticket, std::move(answer));
}

void StorageDispatch::Watched(const std::shared_ptr<Ticket>& ticket) {
    watch_->At(ticket->beginBy, [this, waiting = std::weak_ptr(ticket)] {
        const auto ticket = waiting.lock();
        if (!ticket || TurnAway(*ticket, false) || !ticket->HasBegun()) return;
        watch_->At(ticket->endBy + kBackstop, [this, begun = std::weak_ptr(ticket)] {
            if (const auto ticket = begun.lock()) TurnAway(*ticket, true);
        });
    });
}

void StorageDispatch::Finish(Ticket& ticket, Answer answer) {
    if (answer.status == Status::Unavailable) {
        // Cut off by a stop, or unable to begin in time, a request was busy rather than failed.
        if (stop_.stop_requested() || (!ticket.HasBegun() && Clock::now() >= ticket.beginBy)) {
            TurnAway(ticket, true);
            return;
        }
        // Why the storage failed is the operator's business.
        tally_.Failed(answer.text);
        answer.text = "the storage is unavailable";
    }
    ticket.Answer(std::move(answer), true);
}

bool StorageDispatch::TurnAway(Ticket& ticket, bool evenIfBegun) {
    if (!ticket.Answer(Busy(), evenIfBegun)) return false;
    tally_.Count(Refused::Busy);
    return true;
}

}  // namespace hk::cloud
