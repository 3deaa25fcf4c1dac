#include "cloud/storage/storage.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace hk::cloud {
namespace {

using Clock = Storage::Clock;

constexpr Clock::time_point kNever = Clock::time_point::max();

/// How long undoing what a lease left uncommitted may take once its terms have run out: it only releases
/// what the lease holds, and the connection has to be clean before another request gets it.
constexpr auto kUndoPatience = std::chrono::seconds(1);

/// The terms that this thread keeps to, innermost first.
thread_local Storage::Keeping* tKept = nullptr;

}  // namespace

Lease::Lease(Storage& storage, Storage::Keeping* keeping, bool writes)
    : storage_(storage),
      keeping_(keeping),
      turn_(writes ? storage.WaitForTurn(WaitsUntil(keeping, writes), keeping ? &keeping->terms_ : nullptr)
                   : Storage::Turn()),
      connection_(storage.Take(WaitsUntil(keeping, writes), keeping ? &keeping->terms_ : nullptr)),
      rows_(*connection_) {
    // Asked for already, the stop interrupts the connection at once, and its first call fails.
    if (keeping_ && keeping_->terms_.stop.stop_possible()) {
        interrupter_.emplace(keeping_->terms_.stop, Interrupter{connection_.get()});
    }
}

// Delegating makes the destructor run, and return the connection, even when `begin` throws.
Lease::Lease(Storage& storage, const Begin& begin) : Lease(storage, storage.KeptHere(), /*writes=*/true) {
    uncommitted_ = true;
    begin(*connection_);
    if (!keeping_) return;
    Storage::Keeping& keeping = *keeping_;
    if (!keeping.begun_) {
        if (keeping.terms_.begin && !keeping.terms_.begin()) {
            throw StorageError("the request was given up as it was about to begin");
        }
        keeping.begun_ = true;
    }
    connection_->Limit(keeping.terms_.endBy);
}

Lease::~Lease() {
    bool broken = false;
    try {
        if (uncommitted_ && !connection_->IsLost()) {
            // Undoing is not cut short by the deadline that the lease may have missed.
            const bool bounded = keeping_ && keeping_->terms_.endBy != kNever;
            connection_->Limit(bounded ? Clock::now() + kUndoPatience : kNever);
            connection_->Run("ROLLBACK");
        }
    } catch (const StorageError&) {
        broken = true;
    }
    // No later stop may reach the connection once another lease can have it.
    interrupter_.reset();
    if (broken || connection_->IsLost()) connection_.reset();
    storage_.GiveBack(std::move(connection_));
}

void Lease::Commit() {
    connection_->Commit();
    uncommitted_ = false;
}

/// A writer that has begun under its terms has only their end to keep to; one that is still to begin
/// has to hold its lock by their beginning.
Clock::time_point Lease::WaitsUntil(const Storage::Keeping* keeping, bool writes) {
    if (!keeping) return kNever;
    const Terms& terms = keeping->terms_;
    return writes && !keeping->begun_ ? std::min(terms.beginBy, terms.endBy) : terms.endBy;
}

Storage::Storage(Backend backend) : backend_(std::move(backend)) {
    Lease lease = WriteAll();
    lease.connection_->CreateTables();
    lease.Commit();
}

Lease Storage::Read() {
    return {*this, KeptHere(), /*writes=*/false};
}

Lease Storage::WriteRecord(const std::string& collection, const std::string& key) {
    return {*this, [&](Connection& connection) { connection.BeginOn(collection + '/' + key); }};
}

Lease Storage::WriteAll() {
    return {*this, &Connection::BeginAlone};
}

Storage::Keeping Storage::Keep(Terms terms) {
    return {*this, std::move(terms)};
}

Storage::Keeping::Keeping(Storage& storage, Terms terms)
    : storage_(storage), terms_(std::move(terms)), outer_(tKept) {
    tKept = this;
}

Storage::Keeping::~Keeping() {
    assert(tKept == this && "terms end on their thread, the innermost first");
    if (tKept == this) tKept = outer_;
}

Storage::Keeping* Storage::KeptHere() const {
    for (Keeping* keeping = tKept; keeping; keeping = keeping->outer_) {
        if (&keeping->storage_ == this) return keeping;
    }
    return nullptr;
}

template <typename Ready>
void Storage::Await(std::condition_variable_any& freed, std::unique_lock<std::mutex>& lock,
                    Clock::time_point until, const Terms* terms, Ready ready, const char* late) {
    if (!terms) return freed.wait(lock, ready);
    const bool free = until == kNever ? freed.wait(lock, terms->stop, ready)
                                      : freed.wait_until(lock, terms->stop, until, ready);
    if (!terms->stop.stop_requested()) {
        if (!free) throw StorageError(late);
        return;
    }
    // What came free is for the next in line.
    if (free) freed.notify_one();
    throw StorageError("the request was stopped");
}

Storage::Turn::~Turn() {
    if (storage_) storage_->EndTurn();
}

/// Where the database takes one writer at a time, they queue here: it would have them sleep and retry,
/// each on a connection that a reader could have used.
Storage::Turn Storage::WaitForTurn(Clock::time_point until, const Terms* terms) {
    if (!backend_.singleWriter) return {};
    std::unique_lock lock(mutex_);
    Await(
        turnEnded_, lock, until, terms, [this] { return !writing_; }, "the writers were busy for too long");
    writing_ = true;
    return Turn(this);
}

void Storage::EndTurn() {
    const std::lock_guard lock(mutex_);
    writing_ = false;
    turnEnded_.notify_one();
}

bool Storage::CanLend() const {
    return lent_ < backend_.maxConnections && (!noMore_ || !idle_.empty());
}

bool Storage::NoneLeft() const {
    return noMore_ && idle_.empty() && lent_ == 0;
}

std::unique_ptr<Connection> Storage::Take(Clock::time_point until, const Terms* terms) {
    std::unique_lock lock(mutex_);
    for (;;) {
        Await(
            returned_, lock, until, terms, [this] { return CanLend() || NoneLeft(); },
            "no connection to the database came free in time");
        if (NoneLeft()) throw NoMoreConnections("no connection to the database is left");
        ++lent_;
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            lock.unlock();
            connection->Limit(until);
            return connection;
        }
        lock.unlock();
        try {
            return backend_.Connect(until, terms ? terms->stop : std::stop_token());
        } catch (const NoMoreConnections&) {
            // Those that are open still work: from now on each in line waits for one of them to come back,
            // this one too, and only once none is left is that the answer.
            lock.lock();
            noMore_ = true;
            --lent_;
            returned_.notify_all();
        } catch (...) {
            GiveBack(nullptr);
            throw;
        }
    }
}

void Storage::GiveBack(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(mutex_);
    if (connection) {
        idle_.push_back(std::move(connection));
    } else if (!noMore_) {
        // Whatever broke this one has most likely broken the idle ones too, and they can be opened again.
        idle_.clear();
    }
    --lent_;
    // Once the last connection has gone, every waiter has to hear that none is left.
    if (NoneLeft()) {
        returned_.notify_all();
    } else {
        returned_.notify_one();
    }
}

}  // namespace hk::cloud
