#include <array>
#include <unordered_map>

#include <libpq-fe.h>

#include "cloud/storage/backend.h"

namespace hk::cloud {
namespace {

constexpr int kMaxConnections = 16;

/// Writers are kept apart by advisory locks, which also cover records that do not exist yet and hold
/// between servers. Lock (0, 0) stands for the whole tree and (1, hash) for one record.
class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& url) {
        // The URL comes last, so that it can override the time-outs.
        const std::array<const char*, 4> keys = {"connect_timeout", "tcp_user_timeout", "dbname", nullptr};
        const std::array<const char*, 4> values = {"5", "10000", url.c_str(), nullptr};
        connection_.reset(PQconnectdbParams(keys.data(), values.data(), /*expand_dbname=*/1));
        if (PQstatus(connection_.get()) != CONNECTION_OK) Fail();
        Run("SET client_min_messages = warning");
        Run("SET statement_timeout = '30s'");
        // A server that hangs in mid-write must not keep its locks from the others.
        Run("SET idle_in_transaction_session_timeout = '10s'");
    }

    Table Run(const char* sql, std::initializer_list<std::string> parameters = {}) override {
        std::vector<const char*> values;
        for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
        const Result result =
            Checked(PQexecPrepared(connection_.get(), Prepared(sql).c_str(), static_cast<int>(values.size()),
                                   values.data(), nullptr, nullptr, 0));
        Table table(static_cast<std::size_t>(PQntuples(result.get())));
        int row = 0;
        for (auto& cells : table) {
            for (int column = 0; column < PQnfields(result.get()); ++column) {
                cells.emplace_back(PQgetvalue(result.get(), row, column));
            }
            ++row;
        }
        return table;
    }

    void BeginOn(const std::string& record) override {
        Begin();
        Run("SELECT pg_advisory_xact_lock_shared(0, 0), pg_advisory_xact_lock(1, hashtext($1))", {record});
    }

    void BeginAlone() override {
        Begin();
        Run("SELECT pg_advisory_xact_lock(0, 0)");
    }

    void CreateTables() override {
        // Keys sort by their bytes, as they do in SQLite.
        Run(R"(CREATE TABLE IF NOT EXISTS records (collection TEXT COLLATE "C", key TEXT COLLATE "C",
               body TEXT NOT NULL, PRIMARY KEY (collection, key)))");
        Run(R"(CREATE TABLE IF NOT EXISTS scores (collection TEXT COLLATE "C", member TEXT COLLATE "C",
               score BIGINT, tie_break BIGINT, key TEXT COLLATE "C",
               PRIMARY KEY (collection, member, score, tie_break, key)))");
        Run("CREATE INDEX IF NOT EXISTS scores_by_record ON scores (key, collection)");
    }

    bool IsLost() const override { return PQstatus(connection_.get()) != CONNECTION_OK; }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    /// What is read after waiting for a lock has to include the writes of whoever held it.
    void Begin() { Run("BEGIN ISOLATION LEVEL READ COMMITTED"); }

    const std::string& Prepared(const char* sql) {
        if (const auto known = statements_.find(sql); known != statements_.end()) return known->second;
        const std::string name = "statement" + std::to_string(statements_.size());
        Checked(PQprepare(connection_.get(), name.c_str(), sql, 0, nullptr));
        return statements_[sql] = name;
    }

    Result Checked(PGresult* handle) const {
        Result result(handle, PQclear);
        const ExecStatusType status = PQresultStatus(handle);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail();
        return result;
    }

    /// The first line only: the details below it can quote a row.
    [[noreturn]] void Fail() const {
        const std::string message = PQerrorMessage(connection_.get());
        throw StorageError("PostgreSQL: " + message.substr(0, message.find('\n')));
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> connection_{nullptr, PQfinish};
    std::unordered_map<const char*, std::string> statements_;
};

}  // namespace

Backend PostgresBackend(const std::string& url) {
    // Checked here because the library's own complaint would quote the URL, password and all.
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw StorageError("PostgreSQL: the URL is malformed");
    PQconninfoFree(options);
    return {[url] { return std::make_unique<PostgresConnection>(url); }, kMaxConnections};
}

}  // namespace hk::cloud
