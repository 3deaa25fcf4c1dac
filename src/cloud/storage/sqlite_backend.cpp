#include <cerrno>
#include <cstring>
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

/// How long to wait for another process, such as an operator's command, to finish its write.
constexpr int kBusyMilliseconds = 5000;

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
    explicit SqliteConnection(const std::filesystem::path& file) {
        CreatePrivately(file);
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open_v2(
            file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        database_.reset(handle);
        if (opened != SQLITE_OK) Fail();
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
        Run("PRAGMA journal_mode = WAL");
        // A write that was acknowledged has to survive a power cut as well as a crash.
        Run("PRAGMA synchronous = FULL");
    }

    Table Run(const char* sql, std::initializer_list<std::string> parameters = {}) override {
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

    [[noreturn]] void Fail() const {
        throw StorageError(std::string("SQLite: ") + sqlite3_errmsg(database_.get()));
    }

    std::unique_ptr<sqlite3, ReleaseWith<sqlite3_close>> database_;
    std::unordered_map<const char*, Statement> statements_;
};

}  // namespace

Backend SqliteBackend(const std::filesystem::path& file) {
    return {[file] { return std::make_unique<SqliteConnection>(file); }, kMaxConnections,
            /*singleWriter=*/true};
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
