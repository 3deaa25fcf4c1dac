#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "cloud/storage/backend.h"
#include "cloud/storage/rows.h"

namespace hk::cloud {

class Lease;

/// What one request may ask of the storage: by when it must have begun and ended, who is told as it
/// begins, and what ends it early. The defaults bound nothing.
struct Terms {
    using Clock = std::chrono::steady_clock;

    /// By then the first writing lease holds its lock, or it gives up with a `StorageError`: waiting for a
    /// writer's turn or for a lock counts as not begun.
    Clock::time_point beginBy = Clock::time_point::max();
    /// By then every call has ended or failed, waits for a connection or a lock included.
    Clock::time_point endBy = Clock::time_point::max();
    /// Asked once, as the first writing lease takes hold of its lock; false gives that lease up, which then
    /// throws a `StorageError` and changes nothing.
    std::function<bool()> begin;
    /// Once asked for, ends every call under these terms at once, and fails every later one.
    std::stop_token stop;
};

/// The rows of one database, shared between threads through a pool of connections. Everything here
/// throws `StorageError` while the database is out of reach, and works again once it is back.
class Storage {
public:
    using Clock = Terms::Clock;

    /// Creates the tables if they are not there yet.
    explicit Storage(Backend backend);

    /// For reading only; waits for no writer.
    Lease Read();

    /// A transaction in which nobody else changes that record.
    Lease WriteRecord(const std::string& collection, const std::string& key);

    /// A transaction in which nobody else changes anything.
    Lease WriteAll();

    /// The leases that this thread takes keep to `terms` for as long as the result lives. A thread keeps
    /// to one set of terms at a time: terms kept inside others stand in for them until they end.
    class Keeping;
    [[nodiscard]] Keeping Keep(Terms terms);

    /// How many leases can be held at once (one more waits for one of them to end), and whether writers
    /// take their turns one at a time.
    struct Capacity {
        int connections = 1;
        bool singleWriter = false;
    };
    Capacity capacity() const { return {backend_.maxConnections, backend_.singleWriter}; }

private:
    friend class Lease;

    /// A writer's turn, where writers take turns, until this ends.
    class Turn {
    public:
        Turn() = default;
        explicit Turn(Storage* storage) : storage_(storage) {}
        Turn(Turn&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        Storage* storage_ = nullptr;
    };

    /// The terms that this thread keeps to here, if any.
    Keeping* KeptHere() const;

    Turn WaitForTurn(Clock::time_point until, const Terms* terms);
    void EndTurn();
    std::unique_ptr<Connection> Take(Clock::time_point until, const Terms* terms);
    void GiveBack(std::unique_ptr<Connection> connection);

    /// Waits on `freed` until `ready` holds: without terms for as long as that takes, and with them until
    /// `until`, then throwing `late`, or until a stop.
    template <typename Ready>
    void Await(std::condition_variable_any& freed, std::unique_lock<std::mutex>& lock,
               Clock::time_point until, const Terms* terms, Ready ready, const char* late);

    /// Whether a connection can be had now: one is idle, or, while the backend takes more, one more may
    /// be opened.
    bool CanLend() const;
    /// Whether no connection is left, nor can one be opened.
    bool NoneLeft() const;

    Backend backend_;
    std::mutex mutex_;
    std::condition_variable_any returned_;
    std::condition_variable_any turnEnded_;
    bool writing_ = false;
    std::vector<std::unique_ptr<Connection>> idle_;
    int lent_ = 0;
    /// Set once the backend takes no more connections; those that are open are still lent.
    bool noMore_ = false;
};

/// While it lives, the leases that the thread which made it takes from its storage keep to its terms.
/// It ends on that thread, and terms kept one inside another end in the reverse order.
class Storage::Keeping {
public:
    Keeping(const Keeping&) = delete;
    Keeping& operator=(const Keeping&) = delete;
    ~Keeping();

private:
    friend class Storage;
    friend class Lease;

    Keeping(Storage& storage, Terms terms);

    const Storage& storage_;
    const Terms terms_;
    /// Whether a writing lease has begun under these terms, so that later ones need not ask again.
    bool begun_ = false;
    Keeping* outer_;
};

/// The use of one connection until the end of the scope. Writes that were not committed by then are
/// rolled back. A thread holds one at a time: waiting for a second could drain the pool.
///
/// Under terms, a lease for writing waits for its turn, its connection and its lock until they say it has
/// to have begun, and then until their end, as a lease for reading does from the start; their stop
/// interrupts the connection at once. An interrupted or lost connection is dropped, not lent again.
class Lease {
public:
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease();

    Rows& operator*() { return rows_; }
    Rows* operator->() { return &rows_; }

    void Commit();

private:
    friend class Storage;
    using Begin = std::function<void(Connection&)>;
    using Clock = Storage::Clock;

    /// Ends what the connection is doing once the terms' stop is asked for.
    struct Interrupter {
        Connection* connection;
        void operator()() const { connection->Interrupt(); }
    };

    Lease(Storage& storage, Storage::Keeping* keeping, bool writes);
    Lease(Storage& storage, const Begin& begin);

    /// Until when the lease may wait for its turn, its connection and its lock.
    static Clock::time_point WaitsUntil(const Storage::Keeping* keeping, bool writes);

    Storage& storage_;
    Storage::Keeping* keeping_;
    Storage::Turn turn_;
    std::unique_ptr<Connection> connection_;
    std::optional<std::stop_callback<Interrupter>> interrupter_;
    Rows rows_;
    bool uncommitted_ = false;
};

}  // namespace hk::cloud
