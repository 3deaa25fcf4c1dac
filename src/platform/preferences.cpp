#include "platform/preferences.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "platform/data_folder.h"

namespace hk::platform {
namespace {

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, int resultCode) : runtime_error(message), code(resultCode) {}

    /// Our statements are fixed, so a plain SQL error means that the file holds something else than our
    /// table.
    bool MeansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string TextColumn(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    const auto length = static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column));
    return text ? std::string(text, length) : std::string();
}

Preferences::Value ValueColumn(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        default: return TextColumn(row, column);
    }
}

void Bind(const Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, float value) {
    sqlite3_bind_double(statement.get(), index, static_cast<double>(value));
}

void Bind(const Statement& statement, int index, const std::string& value) {
    sqlite3_bind_text(statement.get(), index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

/// The SQLite connection. Every failure is a `DatabaseError` that names the file.
class Preferences::Database {
public:
    explicit Database(const fs::path& file) : file_(file) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(file.c_str(), &handle);
        handle_.reset(handle);
        Check(result);
    }

    /// Closing normally folds the write-ahead log into the file, which must not happen to a damaged one.
    void SetCheckpointOnClose(bool enabled) {
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    /// The same statement each time for the same `slot`, prepared on first use: a battle commits a counter
    /// with nearly every kill, and reading the SQL anew each time cost more than the writing.
    const Statement& Reused(Statement& slot, const char* sql) {
        if (!slot) slot = Prepare(sql);
        return slot;
    }

    /// True while there is a row to read; afterwards the statement is ready to run again.
    bool Step(const Statement& statement) {
        if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
        Check(sqlite3_reset(statement.get()));
        return false;
    }

    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || TextColumn(check, 0) != "ok") Check(SQLITE_CORRUPT);
    }

    /// Has nothing to do when SQLite has already given the transaction up.
    void RollBack() { sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    void Begin() { Step(Reused(begin_, "BEGIN IMMEDIATE")); }
    void End() { Step(Reused(commit_, "COMMIT")); }
    const Statement& Write() { return Reused(write_, "INSERT OR REPLACE INTO preferences VALUES (?, ?)"); }
    const Statement& Erase() { return Reused(erase_, "DELETE FROM preferences WHERE key = ?"); }

private:
    void Check(int result) const {
        if (result == SQLITE_OK) return;
        throw DatabaseError(fmt::format("{}: {}", file_.string(), sqlite3_errstr(result)), result);
    }

    fs::path file_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, &sqlite3_close};
    // After the handle, so that they are finalised before it closes.
    Statement begin_{nullptr, &sqlite3_finalize};
    Statement commit_{nullptr, &sqlite3_finalize};
    Statement write_{nullptr, &sqlite3_finalize};
    Statement erase_{nullptr, &sqlite3_finalize};
};

Preferences::Preferences(fs::path file) {
    try {
        Load(file);
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage()) throw;
        database_.reset();
        entries_.clear();
        damagedFile_ = SetAside(file);
        if (const fs::path log = file.string() + "-wal"; fs::exists(log)) {
            fs::rename(log, damagedFile_->string() + "-wal");
        }
        Log::Warning("{}; it has been kept as {}", error.what(), damagedFile_->string());
        Load(file);
    }
}

Preferences::~Preferences() = default;

void Preferences::Load(const fs::path& file) {
    database_ = std::make_unique<Database>(file);
    database_->SetCheckpointOnClose(false);
    // The data folder is ours alone, and an exclusive log needs no shared-memory file.
    database_->Execute("PRAGMA locking_mode = EXCLUSIVE");
    database_->CheckIntegrity();
    // With a write-ahead log, NORMAL keeps commits atomic without stalling a frame on the disk.
    database_->Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    const Statement row = database_->Prepare("SELECT key, value FROM preferences");
    while (database_->Step(row)) entries_.emplace(TextColumn(row, 0), ValueColumn(row, 1));
    database_->SetCheckpointOnClose(true);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = entries_.find(key);
    if (entry != entries_.end() && entry->second == value) return;
    entries_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : entries_) changed_.insert(key);
    entries_.clear();
}

bool Preferences::Commit() {
    if (changed_.empty()) return true;
    try {
        database_->Begin();
        WriteChanges();
        database_->End();
    } catch (const DatabaseError& error) {
        database_->RollBack();
        Log::Warning("Progress could not be saved: {}", error.what());
        return false;
    }
    changed_.clear();
    return true;
}

void Preferences::WriteChanges() {
    const Statement& write = database_->Write();
    const Statement& erase = database_->Erase();
    for (const std::string& key : changed_) {
        const auto entry = entries_.find(key);
        const bool deleted = entry == entries_.end();
        const Statement& statement = deleted ? erase : write;
        Bind(statement, 1, key);
        if (!deleted) std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
        database_->Step(statement);
    }
    // The keys were bound without a copy.
    sqlite3_clear_bindings(write.get());
    sqlite3_clear_bindings(erase.get());
}

}  // namespace hk::platform
