#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace hk::cloud {

/// The storage could not do what was asked. The message never holds a password.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The database takes no more connections, though those that are open go on working: an SQLite file that
/// has gone from its path can still be read through them.
class NoMoreConnections : public StorageError {
public:
    using StorageError::StorageError;
};

/// One connection to an SQL database with the tables `records` and `scores`, for one thread at a time.
/// Closing it rolls back what was not committed.
class Connection {
public:
    using Table = std::vector<std::vector<std::string>>;
    using Clock = std::chrono::steady_clock;

    virtual ~Connection() = default;

    /// Runs one statement whose parameters $1, $2... first appear in that order. `sql` must be a literal:
    /// it is prepared once and known again by its address.
    virtual Table Run(const char* sql, std::initializer_list<std::string> parameters = {}) = 0;

    /// Begins a transaction that runs beside no other of the same `record`, nor beside a `BeginAlone`.
    virtual void BeginOn(const std::string& record) = 0;

    /// Begins a transaction that runs beside no other.
    virtual void BeginAlone() = 0;

    /// Commits the transaction under way.
    virtual void Commit() { Run("COMMIT"); }

    virtual void CreateTables() = 0;

    /// Every call from now on, and every wait for a lock within it, gives up at `until` with a
    /// `StorageError`, whatever the database does meanwhile.
    virtual void Limit(Clock::time_point until) = 0;

    /// Safe from any other thread while this one is in use: ends the call under way at once and fails every
    /// later one. The connection counts as lost from then on.
    virtual void Interrupt() = 0;

    /// Whether the database has gone away, or the connection was interrupted, so that a new one is needed.
    virtual bool IsLost() const { return false; }
};

/// All that differs between the databases that can hold the cloud.
struct Backend {
    using Clock = Connection::Clock;

    /// Connects, or throws `StorageError` once `until` has passed or `stop` is asked for, and
    /// `NoMoreConnections` from then on once it takes no more. The connection keeps to `until` as if
    /// `Limit` had been called with it.
    std::function<std::unique_ptr<Connection>(Clock::time_point until, std::stop_token stop)> connect;
    int maxConnections = 1;
    bool singleWriter = false;

    std::unique_ptr<Connection> Connect(Clock::time_point until = Clock::time_point::max(),
                                        std::stop_token stop = {}) const {
        return connect(until, std::move(stop));
    }
};

Backend SqliteBackend(const std::filesystem::path& file);

/// For a server, whose file holds every player's backup and every account's hash: takes group and other
/// access away from the file and from its `-wal` and `-shm`, as a new file has none, and logs each one it
/// changed. A file that another user owns is left as it is, with a warning.
void KeepToOwner(const std::filesystem::path& file);

Backend PostgresBackend(const std::string& url);

}  // namespace hk::cloud
