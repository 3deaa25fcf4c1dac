#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <unordered_map>

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cloud/storage/backend.h"

namespace hk::cloud {
namespace {

constexpr int kMaxConnections = 8;

/// How long to wait for another process, such as an operator's command, to finish its write, where no
/// limit says otherwise.
constexpr auto kPatience = std::chrono::seconds(5);

/// How long to sleep between looks at a lock that another process holds.
constexpr auto kBusyStep = std::chrono::milliseconds(3);

/// How many steps of its program a statement takes between looks at the clock and at an interrupt.
constexpr int kProgressSteps = 1000;

constexpr Connection::Clock::time_point kNever = Connection::Clock::time_point::max();

/// The records hold every player's backup, and the accounts their hashes.
constexpr mode_t kOwnerOnly = 0600;

/// What a file lets its group and everyone else do.
constexpr mode_t kOthersAccess = 077;

/// SQLite would create the file readable by everyone. An empty file is an empty database to it, and it
/// gives its journal and shared memory the mode of the file. A file that is there already keeps its mode.
void CreatePrivately(const std::filesystem::path& file) {
    const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (created >= 0) close(created);
}

template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

class SqliteConnection final : public Connection {
public:
    SqliteConnection(const std::filesystem::path& file, Clock::time_point until) : limit_(until) {
        CreatePrivately(file);
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open_v2(
            file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        database_.reset(handle);
        if (opened != SQLITE_OK) Fail();
        sqlite3_busy_handler(handle, &SqliteConnection::OnBusy, this);
        sqlite3_progress_handler(handle, kProgressSteps, &SqliteConnection::OnProgress, this);
        Run("PRAGMA journal_mode = WAL");
        // A write that was acknowledged has to survive a power cut as well as a crash.
        Run("PRAGMA synchronous = FULL");
    }

    Table Run(const char* sql, std::initializer_list<std::string> parameters = {}) override {
        if (interrupted_) throw StorageError("SQLite: interrupted");
        if (limit_ != kNever && Clock::now() >= limit_) throw StorageError("SQLite: out of time");
        // What failed to begin, or was cut short and so rolled back by SQLite, has nothing left to undo.
        if (std::strcmp(sql, "ROLLBACK") == 0 && sqlite3_get_autocommit(database_.get())) return {};
        const std::unique_ptr<sqlite3_stmt, ReleaseWith<sqlite3_reset>> statement(Prepared(sql));
        int index = 0;
        for (const std::string& parameter : parameters) {
            const int bound = sqlite3_bind_text(statement.get(), ++index, parameter.data(),
                                                static_cast<int>(parameter.size()), SQLITE_STATIC);
            if (bound != SQLITE_OK) Fail();
        }
        Table table;
        int step = SQLITE_OK;
        while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) table.push_back(RowOf(statement.get()));
        if (step != SQLITE_DONE) Fail();
        return table;
    }

    void BeginOn(const std::string& /*record*/) override { BeginAlone(); }
    void BeginAlone() override { Run("BEGIN IMMEDIATE"); }

    void CreateTables() override {
        Run("CREATE TABLE IF NOT EXISTS records (collection TEXT NOT NULL, key TEXT NOT NULL,"
            " body TEXT NOT NULL, PRIMARY KEY (collection, key))");
        Run("CREATE TABLE IF NOT EXISTS scores (collection TEXT, member TEXT, score INTEGER, tie_break "
            "INTEGER,"
            " key TEXT, PRIMARY KEY (collection, member, score, tie_break, key)) WITHOUT ROWID");
        Run("CREATE INDEX IF NOT EXISTS scores_by_record ON scores (key, collection)");
    }

    void Limit(Clock::time_point until) override { limit_ = until; }

    void Interrupt() override {
        interrupted_ = true;
        sqlite3_interrupt(database_.get());
    }

    bool IsLost() const override { return interrupted_; }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, ReleaseWith<sqlite3_finalize>>;

    static std::vector<std::string> RowOf(sqlite3_stmt* statement) {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
        return row;
    }

    sqlite3_stmt* Prepared(const char* sql) {
        Statement& statement = statements_[sql];
        if (!statement) {
            sqlite3_stmt* handle = nullptr;
            if (sqlite3_prepare_v2(database_.get(), sql, -1, &handle, nullptr) != SQLITE_OK) Fail();
            statement.reset(handle);
        }
        return statement.get();
    }

    /// Another process holds a lock: sleeps a little and tries again, until the patience or the limit runs
    /// out, or the connection is interrupted.
    static int OnBusy(void* self, int attempts) {
        auto& connection = *static_cast<SqliteConnection*>(self);
        const Clock::time_point now = Clock::now();
        if (attempts == 0) connection.busySince_ = now;
        const Clock::time_point until = std::min(connection.limit_, connection.busySince_ + kPatience);
        if (connection.interrupted_ || now >= until) return 0;
        std::this_thread::sleep_for(std::min<Clock::duration>(kBusyStep, until - now));
        return 1;
    }

    /// Whether to abort the statement under way.
    static int OnProgress(void* self) {
        const auto& connection = *static_cast<const SqliteConnection*>(self);
        return connection.interrupted_ || (connection.limit_ != kNever && Clock::now() >= connection.limit_);
    }

    [[noreturn]] void Fail() const {
        if (sqlite3_errcode(database_.get()) == SQLITE_INTERRUPT && !interrupted_) {
            throw StorageError("SQLite: out of time");
        }
        throw StorageError(std::string("SQLite: ") + sqlite3_errmsg(database_.get()));
    }

    std::unique_ptr<sqlite3, ReleaseWith<sqlite3_close>> database_;
    std::unordered_map<const char*, Statement> statements_;
    Clock::time_point limit_;
    Clock::time_point busySince_;
    std::atomic<bool> interrupted_ = false;
};

}  // namespace

Backend SqliteBackend(const std::filesystem::path& file) {
    const auto connect = [file](Connection::Clock::time_point until, const std::stop_token& stop) {
        if (stop.stop_requested()) throw StorageError("SQLite: interrupted");
        return std::make_unique<SqliteConnection>(file, until);
    };
    return {connect, kMaxConnections, /*singleWriter=*/true};
}

void KeepToOwner(const std::filesystem::path& file) {
    // SQLite follows a link to the file, and keeps the companions beside the file itself.
    std::error_code missing;
    const std::filesystem::path real = std::filesystem::canonical(file, missing);
    if (missing) return;  // so it will be made for its owner alone
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string path = real.string() + suffix;
        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || (status.st_mode & kOthersAccess) == 0) continue;
        const mode_t mode = status.st_mode & 07777;
        const mode_t owners = mode & ~kOthersAccess;
        if (status.st_uid != geteuid()) {
            spdlog::warn("{} belongs to another user, so it stays open to others ({:o})", path, mode);
        } else if (chmod(path.c_str(), owners) != 0) {
            spdlog::warn("{} stays open to others ({:o}): {}", path, mode, std::strerror(errno));
        } else {
            spdlog::warn("{} was open to others ({:o}); now only its owner has access ({:o})", path, mode,
                         owners);
        }
    }
}

}  // namespace hk::cloud
