#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include <libpq-fe.h>
#include <poll.h>

#include "cloud/storage/backend.h"

namespace hk::cloud {
namespace {

using Clock = Connection::Clock;
using std::chrono::milliseconds;

constexpr int kMaxConnections = 16;

constexpr Clock::time_point kNever = Clock::time_point::max();

/// How long a wait for the database may go without looking up to see whether it has to give up.
constexpr milliseconds kSlice(20);

/// How long connecting may take where no limit says otherwise.
constexpr auto kConnectPatience = std::chrono::seconds(5);

/// A wait for a lock ends this long before the limit, so that the database's own refusal arrives in time
/// and the connection can be kept.
constexpr milliseconds kLockMargin(50);

/// The first version of PostgreSQL that can look for a client that has gone away.
constexpr int kClientCheckSince = 140000;

/// The first line only: the details below it can quote a row.
std::string FirstLine(const char* message) {
    const std::string text = message;
    return "PostgreSQL: " + text.substr(0, text.find('\n'));
}

/// Writers are kept apart by advisory locks, which also cover records that do not exist yet and hold
/// between servers. Lock (0, 0) stands for the whole tree and (1, hash) for one record.
///
/// The socket is never waited on for longer than a slice, so that a database that has stopped answering
/// holds no thread past the limit: past it, or once interrupted, the connection is dropped, and the
/// database rolls back whatever it left uncommitted.
class PostgresConnection final : public Connection {
public:
    PostgresConnection(const std::string& url, Clock::time_point until, const std::stop_token& stop)
        : limit_(std::min(until, Clock::now() + kConnectPatience)) {
        // The URL comes last, so that it can override the time-out.
        const std::array<const char*, 3> keys = {"tcp_user_timeout", "dbname", nullptr};
        const std::array<const char*, 3> values = {"10000", url.c_str(), nullptr};
        connection_.reset(PQconnectStartParams(keys.data(), values.data(), /*expand_dbname=*/1));
        if (!connection_) throw StorageError("PostgreSQL: out of memory");
        if (PQstatus(connection_.get()) == CONNECTION_BAD) Fail();
        PostgresPollingStatusType polled = PGRES_POLLING_WRITING;
        while (polled != PGRES_POLLING_OK) {
            if (polled == PGRES_POLLING_FAILED) Fail();
            Await(polled == PGRES_POLLING_READING ? POLLIN : POLLOUT, &stop);
            polled = PQconnectPoll(connection_.get());
        }
        if (PQsetnonblocking(connection_.get(), 1) != 0) Fail();
        // The library would print each of the database's warnings, such as a rollback with nothing to roll
        // back, on the standard error: the errors that matter come back as failures, and the server counts
        // those in its log.
        PQsetNoticeProcessor(
            connection_.get(), [](void*, const char*) {}, nullptr);

        std::string settings =
            "SET client_min_messages = warning;"
            // Within the time that the server has to answer a request.
            "SET statement_timeout = '5s';"
            // A server that hangs in mid-write must not keep its locks from the others.
            "SET idle_in_transaction_session_timeout = '10s'";
        // A backend that waits for a lock, or for anything else, gives up soon after its client has.
        if (PQserverVersion(connection_.get()) >= kClientCheckSince) {
            settings += ";SET client_connection_check_interval = '1s'";
        }
        Finish(PQsendQuery(connection_.get(), settings.c_str()), &stop);
        limit_ = until;
    }

    Table Run(const char* sql, std::initializer_list<std::string> parameters = {}) override {
        CheckUsable();
        std::vector<const char*> values;
        for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
        const std::string& name = Prepared(sql);
        const Result result =
            Finish(PQsendQueryPrepared(connection_.get(), name.c_str(), static_cast<int>(values.size()),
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

    // Each lock is waited for until a little before the limit, on the database's side, so that a lock held
    // too long fails cleanly and leaves the connection fit for use. Once it is held, the limit has moved on.
    void BeginOn(const std::string& record) override {
        Begin();
        Run("SELECT set_config('lock_timeout', $1, true), pg_advisory_xact_lock_shared(0, 0),"
            " pg_advisory_xact_lock(1, hashtext($2)), set_config('lock_timeout', '0', true)",
            {LockTimeout(), record});
    }

    void BeginAlone() override {
        Begin();
        Run("SELECT set_config('lock_timeout', $1, true), pg_advisory_xact_lock(0, 0),"
            " set_config('lock_timeout', '0', true)",
            {LockTimeout()});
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

    void Limit(Clock::time_point until) override { limit_ = until; }

    /// Only marks the connection: its own thread drops it within a slice.
    void Interrupt() override { interrupted_ = true; }

    bool IsLost() const override {
        return interrupted_ || !connection_ || PQstatus(connection_.get()) != CONNECTION_OK;
    }

private:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    /// What is read after waiting for a lock has to include the writes of whoever held it.
    void Begin() { Run("BEGIN ISOLATION LEVEL READ COMMITTED"); }

    /// In milliseconds; 0 waits as long as a statement may take.
    std::string LockTimeout() const {
        if (limit_ == kNever) return "0";
        const auto left = std::chrono::duration_cast<milliseconds>(limit_ - Clock::now() - kLockMargin);
        return std::to_string(std::max<milliseconds::rep>(left.count(), 1));
    }

    const std::string& Prepared(const char* sql) {
        if (const auto known = statements_.find(sql); known != statements_.end()) return known->second;
        const std::string name = "statement" + std::to_string(statements_.size());
        Finish(PQsendPrepare(connection_.get(), name.c_str(), sql, 0, nullptr));
        return statements_[sql] = name;
    }

    void CheckUsable() const {
        if (interrupted_) throw StorageError("PostgreSQL: interrupted");
        if (IsLost()) throw StorageError("PostgreSQL: the connection was lost");
        if (limit_ != kNever && Clock::now() >= limit_) throw StorageError("PostgreSQL: out of time");
    }

    /// Sends what `sent` queued and gathers every result, so that the connection is ready for the next
    /// command even when one of them failed. Returns the last.
    Result Finish(int sent, const std::stop_token* stop = nullptr) {
        if (!sent) Fail();
        PGconn* connection = connection_.get();
        for (int unsent = 0; (unsent = PQflush(connection)) != 0;) {
            if (unsent < 0) Fail();
            Await(POLLIN | POLLOUT, stop);
            // The database may answer before it has read everything, and wait for that to be read.
            if (!PQconsumeInput(connection)) Fail();
        }
        Result last(nullptr, PQclear);
        Result failed(nullptr, PQclear);
        for (;;) {
            while (PQisBusy(connection)) {
                Await(POLLIN, stop);
                if (!PQconsumeInput(connection)) Fail();
            }
            Result result(PQgetResult(connection), PQclear);
            if (!result) break;
            const ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
                last = std::move(result);
            } else if (!failed) {
                failed = std::move(result);
            }
        }
        if (failed) throw StorageError(FirstLine(PQresultErrorMessage(failed.get())));
        if (!last) Fail();
        return last;
    }

    /// Until the socket is ready for `events`, or drops the connection at the limit, on an interrupt or on
    /// a stop.
    void Await(short events, const std::stop_token* stop) {
        pollfd socket{PQsocket(connection_.get()), events, 0};
        if (socket.fd < 0) Fail();
        for (;;) {
            if (interrupted_ || (stop && stop->stop_requested())) Drop("PostgreSQL: interrupted");
            const Clock::time_point now = Clock::now();
            if (now >= limit_) Drop("PostgreSQL: the database did not answer in time");
            const auto slice =
                std::chrono::ceil<milliseconds>(std::min<Clock::duration>(kSlice, limit_ - now));
            const int ready = poll(&socket, 1, static_cast<int>(slice.count()));
            if (ready > 0) return;
            if (ready < 0 && errno != EINTR) Drop(FirstLine(std::strerror(errno)));
        }
    }

    /// What the connection was doing cannot be known any more, so it cannot be used again.
    [[noreturn]] void Drop(const std::string& message) {
        connection_.reset();
        throw StorageError(message);
    }

    [[noreturn]] void Fail() const { throw StorageError(FirstLine(PQerrorMessage(connection_.get()))); }

    std::unique_ptr<PGconn, decltype(&PQfinish)> connection_{nullptr, PQfinish};
    std::unordered_map<const char*, std::string> statements_;
    Clock::time_point limit_;
    std::atomic<bool> interrupted_ = false;
};

}  // namespace

Backend PostgresBackend(const std::string& url) {
    // Checked here because the library's own complaint would quote the URL, password and all.
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw StorageError("PostgreSQL: the URL is malformed");
    PQconninfoFree(options);
    const auto connect = [url](Clock::time_point until, const std::stop_token& stop) {
        return std::make_unique<PostgresConnection>(url, until, stop);
    };
    return {connect, kMaxConnections};
}

}  // namespace hk::cloud
