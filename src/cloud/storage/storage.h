#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/storage/backend.h"
#include "cloud/storage/rows.h"

namespace hk::cloud {

class Storage;

/// The use of one connection until the end of the scope. Writes that were not committed by then are
/// rolled back. A thread holds one at a time: waiting for a second could drain the pool.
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

    explicit Lease(Storage& storage, std::unique_lock<std::mutex> turn = {});
    Lease(Storage& storage, const Begin& begin);

    Storage& storage_;
    std::unique_lock<std::mutex> turn_;
    std::unique_ptr<Connection> connection_;
    Rows rows_;
    bool uncommitted_ = false;
};

/// The rows of one database, shared between threads through a pool of connections. Everything here
/// throws `StorageError` while the database is out of reach, and works again once it is back.
class Storage {
public:
    /// Creates the tables if they are not there yet.
    explicit Storage(Backend backend);

    /// For reading only; waits for no writer.
    Lease Read();

    /// A transaction in which nobody else changes that record.
    Lease WriteRecord(const std::string& collection, const std::string& key);

    /// A transaction in which nobody else changes anything.
    Lease WriteAll();

    /// How many leases can be held at once (one more waits for one of them to end), and whether writers
    /// take their turns one at a time.
    struct Capacity {
        int connections = 1;
        bool singleWriter = false;
    };
    Capacity capacity() const { return {backend_.maxConnections, backend_.singleWriter}; }

private:
    friend class Lease;

    std::unique_lock<std::mutex> WaitForTurn();
    std::unique_ptr<Connection> Take();
    void GiveBack(std::unique_ptr<Connection> connection);

    Backend backend_;
    std::mutex writer_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int lent_ = 0;
};

}  // namespace hk::cloud
