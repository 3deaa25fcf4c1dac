#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace hk::cloud {

/// The storage could not do what was asked. The message never holds a password.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One connection to an SQL database with the tables `records` and `scores`, for one thread at a time.
/// Closing it rolls back what was not committed.
class Connection {
public:
    using Table = std::vector<std::vector<std::string>>;

    virtual ~Connection() = default;

    /// Runs one statement whose parameters $1, $2... first appear in that order. `sql` must be a literal:
    /// it is prepared once and known again by its address.
    virtual Table Run(const char* sql, std::initializer_list<std::string> parameters = {}) = 0;

    /// Begins a transaction that runs beside no other of the same `record`, nor beside a `BeginAlone`.
    virtual void BeginOn(const std::string& record) = 0;

    /// Begins a transaction that runs beside no other.
    virtual void BeginAlone() = 0;

    virtual void CreateTables() = 0;

    /// Whether the database has gone away, so that a new connection is needed.
    virtual bool IsLost() const { return false; }
};

/// All that differs between the databases that can hold the cloud.
struct Backend {
    std::function<std::unique_ptr<Connection>()> connect;
    int maxConnections = 1;
    bool singleWriter = false;
};

Backend SqliteBackend(const std::filesystem::path& file);

/// For a server, whose file holds every player's backup and every account's hash: takes group and other
/// access away from the file and from its `-wal` and `-shm`, as a new file has none, and logs each one it
/// changed. A file that another user owns is left as it is, with a warning.
void KeepToOwner(const std::filesystem::path& file);

Backend PostgresBackend(const std::string& url);

}  // namespace hk::cloud
