#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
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

using Handle = std::unique_ptr<sqlite3, ReleaseWith<sqlite3_close>>;

/// The database file that a pool's first connection opened, known by its device and inode, and whether the
/// path still leads to it. SQLite keeps a file open that has been removed, or renamed over, and writes to it
/// without a word: what it commits then is lost to whoever opens the path next. So only the first
/// connection may create the file, each later one has to find the same file at the path, and once the path
/// leads elsewhere, or nowhere, nothing more is committed until the program starts again.
class OpenedFile {
public:
    explicit OpenedFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// A connection to the file: the first creates it if need be, and every later one fails where the file
    /// is no longer the one the first opened, with `NoMoreConnections` from then on.
    Handle Open() {
        std::unique_lock lock(mutex_);
        if (!identity_) {
            CreatePrivately(path_);
            Handle handle = OpenWith(SQLITE_OPEN_CREATE);
            identity_ = IdentityAt(path_);
            if (!identity_) throw StorageError("SQLite: the database file was removed as it was opened");
            return handle;
        }
        lock.unlock();
        try {
            Check();
            Handle handle;
            try {
                handle = OpenWith(0);
            } catch (const StorageError&) {
                // It may have gone just now, which the log has to say.
                Check();
                throw;
            }
            // Opened from a file that is not the one first opened, it could read another database's rows.
            Check();
            return handle;
        } catch (const StorageError& failure) {
            if (lost_) throw NoMoreConnections(failure.what());
            throw;
        }
    }

    /// Called once a connection has read, which opens the journal: the companions at the path are the
    /// file's. SQLite makes them afresh when the last connection has closed.
    void NoteCompanions() {
        std::array<std::optional<Identity>, kCompanions.size()> found;
        for (std::size_t index = 0; index < kCompanions.size(); ++index) {
            found[index] = IdentityAt(path_.string() + kCompanions[index]);
        }
        const std::lock_guard lock(mutex_);
        if (!lost_) companions_ = found;
    }

    /// Throws `StorageError` unless the path still leads to the file first opened. Once it has not, says
    /// why in one line of the log, and throws from then on.
    void Check() {
        if (lost_) throw StorageError(kLost);
        const std::optional<Identity> now = IdentityAt(path_);
        if (!now && errno != ENOENT && errno != ENOTDIR) {
            // A path that cannot be looked at now may lead to the file again.
            throw StorageError(std::string("SQLite: the database file cannot be looked at: ") +
                               std::strerror(errno));
        }
        const std::lock_guard lock(mutex_);
        if (!now) Lose("it was removed");
        if (*now != *identity_) Lose("another file was put in its place");
    }

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        bool operator==(const Identity&) const = default;
    };

    static constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

    /// What every write hears once the file has gone; the log says which way it went.
    static constexpr char kLost[] =
        "SQLite: the database file has gone from its path; writes wait for a restart";

    /// Nothing, with `errno` saying why, where the path leads to no file.
    static std::optional<Identity> IdentityAt(const std::filesystem::path& path) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) return std::nullopt;
        return Identity{status.st_dev, status.st_ino};
    }

    Handle OpenWith(int create) const {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path_.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | create, nullptr);
        Handle handle(opened);
        if (result != SQLITE_OK) {
            throw StorageError(std::string("SQLite: ") + (opened ? sqlite3_errmsg(opened) : "out of memory"));
        }
        return handle;
    }

    /// Under the mutex. The first to find the file gone logs it, before anyone hears of it, and removes the
    /// file's companions where they are still at the path: SQLite would read them with whatever file is
    /// there next, as if they were its own. The connections that are open keep them for their reads.
    [[noreturn]] void Lose(const char* how) {
        if (!lost_.exchange(true)) {
            for (std::size_t index = 0; index < kCompanions.size(); ++index) {
                const std::string companion = path_.string() + kCompanions[index];
                if (companions_[index] && IdentityAt(companion) == companions_[index]) {
                    unlink(companion.c_str());
                }
            }
            spdlog::error(
                "{} no longer leads to the database file that was opened: {}. Writes are refused until "
                "the program starts again, no file is created in its place, and reads go on",
                path_.string(), how);
        }
        throw StorageError(kLost);
    }

    const std::filesystem::path path_;
    std::mutex mutex_;
    std::optional<Identity> identity_;
    std::array<std::optional<Identity>, kCompanions.size()> companions_;
    std::atomic<bool> lost_ = false;
};

class SqliteConnection final : public Connection {
public:
    SqliteConnection(std::shared_ptr<OpenedFile> file, Clock::time_point until)
        : file_(std::move(file)), database_(file_->Open()), limit_(until) {
        sqlite3* handle = database_.get();
        sqlite3_busy_handler(handle, &SqliteConnection::OnBusy, this);
        sqlite3_progress_handler(handle, kProgressSteps, &SqliteConnection::OnProgress, this);
        Run("PRAGMA journal_mode = WAL");
        // A write that was acknowledged has to survive a power cut as well as a crash.
        Run("PRAGMA synchronous = FULL");
        // Reading opens the journal and its shared memory, making them if need be.
        Run("SELECT count(*) FROM sqlite_master");
        file_->NoteCompanions();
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

    void BeginAlone() override {
        file_->Check();
        Run("BEGIN IMMEDIATE");
    }

    /// A transaction begun on the file before it went is not committed to it after.
    void Commit() override {
        file_->Check();
        Run("COMMIT");
    }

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

    const std::shared_ptr<OpenedFile> file_;
    Handle database_;
    std::unordered_map<const char*, Statement> statements_;
    Clock::time_point limit_;
    Clock::time_point busySince_;
    std::atomic<bool> interrupted_ = false;
};

}  // namespace

Backend SqliteBackend(const std::filesystem::path& file) {
    // Shared by the copies of the backend, and kept by each connection for as long as it lives.
    const auto opened = std::make_shared<OpenedFile>(file);
    const auto connect = [opened](Connection::Clock::time_point until, const std::stop_token& stop) {
        if (stop.stop_requested()) throw StorageError("SQLite: interrupted");
        return std::make_unique<SqliteConnection>(opened, until);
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
