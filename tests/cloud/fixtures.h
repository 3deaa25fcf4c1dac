#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cloud/protocol.h"
#include "cloud/storage/storage.h"
#include "platform/cloud_client.h"
#include "platform/temp_folder.h"

namespace hk::cloud {

enum class Store { Sqlite, Postgres };

/// Runs a suite on each of the stores.
#define ON_BOTH_STORES(Suite) \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(Store::Sqlite, Store::Postgres))

void PrintTo(Store store, std::ostream* out);
void PrintTo(Status status, std::ostream* out);

/// An empty database in a temporary folder, gone again with this object.
class ScratchDatabase {
public:
    explicit ScratchDatabase(Store store);
    ~ScratchDatabase();

    /// What the server takes as --database.
    const std::string& location() const { return location_; }

    void StartPostgres();
    void StopPostgres();

private:
    TempFolder folder_;
    std::string location_;
};

/// Another process's connection that holds the lock that every write needs, as an operator's long command
/// takes it, until it goes. PostgreSQL ends such a hold by itself after 10 s.
std::unique_ptr<Connection> HoldWrites(const ScratchDatabase& database);

/// What an SQLite file's name ends in, and its journal's and its shared memory's, which SQLite keeps
/// beside it.
inline constexpr std::array<const char*, 3> kSqliteSuffixes = {"", "-wal", "-shm"};

/// What a program logs once its SQLite file has gone from its path.
inline constexpr char kFileGone[] = "no longer leads to the database file";

/// A way in which an operator takes an SQLite file from under a program that has it open, and what a
/// program started on the path afterwards finds there.
struct TakenAway {
    std::string name;
    std::function<void(const std::filesystem::path& file)> take;
    /// Whether nothing is left at the path, where a program that runs on must create nothing.
    bool leavesNothing = false;
    /// Whether what was written before is found again, as in a copy of the file.
    bool keepsWhatWasWritten = false;
    /// Whether bob's backup is found, which another database brought along.
    bool bringsAnother = false;
};

/// The file removed, with its companions or not, and replaced by another database or by a copy of itself.
const std::vector<TakenAway>& WaysToTakeTheFileAway();

/// Every stored row as text, to show that something changed nothing.
std::string Dump(const ScratchDatabase& database);

/// The path of a file that the build put beside this program.
std::string BesideTests(const std::string& name);

/// Runs a shell command and returns what it printed. Throws if it fails.
std::string Shell(const std::string& command);

Credentials Player(const std::string& id);

/// A tournament result.
std::string ResultJson(int wave, const std::string& time = "00:05:00");

Answer Await(const platform::CloudTask& task);

/// Asks `done` every `step` until it holds or `patience` runs out, and answers whether it held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience,
               std::chrono::milliseconds step = std::chrono::milliseconds(10));

/// A file's permissions in octal, such as "600", or "" for a file that is not there.
std::string ModeOf(const std::filesystem::path& file);

}  // namespace hk::cloud
