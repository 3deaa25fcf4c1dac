#include "cloud/storage/storage.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cloud/database.h"
#include "cloud/fixtures.h"
#include "cloud/server/operator.h"

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;
using Clock = Terms::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using testing::AllOf;
using testing::Ge;
using testing::Le;

const std::string kResults = "Tournament/normal/playerDatas/";

/// How far past its deadline, or its stop, a call may end on a busy machine.
constexpr auto kLateness = 400ms;

/// How long a call that should end in time is waited for before the test gives up on it.
constexpr auto kHanging = 4s;

/// A call that ran on a thread of its own, and when it ended.
struct Ended {
    Answer answer;
    Clock::time_point at;
};

/// How long after `due` the call ended, in milliseconds, negative for before.
double EndedAfter(const std::optional<Clock::time_point>& ended, Clock::time_point due) {
    return Milliseconds(ended.value_or(Clock::time_point::max()) - due).count();
}

/// In time for something due at a moment, or a little earlier for a database that gives up ahead of it.
auto InTime(double early = 0) {
    return AllOf(Ge(-early), Le(Milliseconds(kLateness).count()));
}

/// Does something once, a while after it was made, on a thread of its own, and tells when.
class Later {
public:
    explicit Later(std::function<void()> act, Clock::duration after = 100ms)
        : thread_([this, act = std::move(act), after] {
              std::this_thread::sleep_for(after);
              at_ = Clock::now();
              act();
          }) {}

    Clock::time_point at() {
        if (thread_.joinable()) thread_.join();
        return at_;
    }

private:
    Clock::time_point at_;
    std::jthread thread_;
};

/// The storage of one scratch database, and calls on it that are timed. A call that does not end in time
/// fails its test rather than holding it up, and is waited for as the test ends, once what held it up
/// has let go.
class TimedStorage : public testing::Test {
protected:
    explicit TimedStorage(Store store) : scratch(store) {}

    /// Makes the call on a thread of its own, and answers when it ended, or nothing if it is still under
    /// way after `patience`.
    std::optional<Clock::time_point> EndOf(std::function<Answer()> call, Answer& answer,
                                           Clock::duration patience = kHanging) {
        std::future<Ended>& ended =
            calls.emplace_back(std::async(std::launch::async, [call = std::move(call)] {
                Answer answer = call();
                return Ended{std::move(answer), Clock::now()};
            }));
        if (ended.wait_for(patience) != std::future_status::ready) return std::nullopt;
        Ended result = ended.get();
        answer = std::move(result.answer);
        return result.at;
    }

    /// Terms that count how often they are asked to begin, and say yes.
    Terms Within(Clock::duration begin, Clock::duration end, std::stop_token stop = {}) {
        const Clock::time_point now = Clock::now();
        return {now + begin, now + end, [this] { return ++begins, true; }, std::move(stop)};
    }

    Answer Write(const std::string& player, const Terms& terms) {
        return database.Handle(Player(player), {Operation::Write, "Backup/" + player, "7"}, terms);
    }

    ScratchDatabase scratch;
    std::atomic<int> connects = 0;
    Storage storage{Counted(BackendAt(scratch.location()))};
    Database database{storage, {}};
    std::atomic<int> begins = 0;
    /// Last, so that a call that is still under way ends before what it uses.
    std::vector<std::future<Ended>> calls;

private:
    /// With few connections, so that a test can take them all.
    Backend Counted(Backend backend) {
        backend.maxConnections = 2;
        backend.connect = [connect = std::move(backend.connect), this](Clock::time_point until,
                                                                       std::stop_token stop) {
            ++connects;
            return connect(until, std::move(stop));
        };
        return backend;
    }
};

class StorageTermsTest : public TimedStorage, public testing::WithParamInterface<Store> {
protected:
    StorageTermsTest() : TimedStorage(GetParam()) {}
};
ON_BOTH_STORES(StorageTermsTest);

TEST_P(StorageTermsTest, AWriteThatCannotBeginInTimeGivesUpThenAndChangesNothing) {
    const std::string before = Dump(scratch);
    const auto holder = HoldWrites(scratch);

    // The first waits for the lock, and on SQLite the second waits for the first to have its turn.
    std::atomic<int> firstBegins = 0;
    auto first = std::async(std::launch::async, [&] {
        const Clock::time_point now = Clock::now();
        return Write("anna", {now + 3s, now + 6s, [&] { return ++firstBegins, true; }});
    });
    std::this_thread::sleep_for(100ms);
    Answer second;
    const Terms terms = Within(300ms, 5s);
    const auto ended = EndOf([&] { return Write("bert", terms); }, second);
    ASSERT_TRUE(ended) << "the second writer waits for the first";
    EXPECT_EQ(second.status, Status::Unavailable) << second.text;
    // PostgreSQL's own wait for a lock ends a little before the deadline, so that its refusal is heard.
    EXPECT_THAT(EndedAfter(ended, terms.beginBy), InTime(100));
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(first.wait_for(0s), std::future_status::timeout) << "the first waits on";
    EXPECT_EQ(Dump(scratch), before);

    holder->Run("COMMIT");
    EXPECT_EQ(first.get().status, Status::Ok);
    EXPECT_EQ(firstBegins, 1) << "asked once, though the account was opened before the backup was written";

    Terms refused = Within(1s, 2s);
    refused.begin = [this] { return ++begins, false; };
    EXPECT_EQ(Write("carl", refused).status, Status::Unavailable);
    EXPECT_EQ(begins, 1);
    EXPECT_FALSE(database.HandleReading(Player("carl"), {Operation::SignIn})) << "no account was opened";
    EXPECT_EQ(Write("carl", Within(1s, 2s)).status, Status::Ok);
}

TEST_P(StorageTermsTest, WhatWaitsOrIsUnderWayEndsAtItsDeadlineOrItsStopAndLeavesNothingBehind) {
    enum class Blocker { None, WriteLock, Pool, Scores };
    enum class Ending { Deadline, Stop, Stopped };
    struct Case {
        const char* what;
        Blocker blocker;
        Request request;
        Ending ending;
        bool keeps;           ///< Whether the connections are fit for use afterwards, or had to be dropped.
        bool begins = false;  ///< Whether the write gets as far as beginning.
    };
    const std::string result = ResultJson(3);
    const Case cases[] = {
        {"a write waiting for the lock",
         Blocker::WriteLock,
         {Operation::Write, "Backup/"},
         Ending::Deadline,
         true},
        {"a write waiting for the lock",
         Blocker::WriteLock,
         {Operation::Write, "Backup/"},
         Ending::Stop,
         false},
        {"a read waiting for a connection",
         Blocker::Pool,
         {Operation::Read, "Backup/"},
         Ending::Deadline,
         true},
        {"a write waiting for a connection",
         Blocker::Pool,
         {Operation::Write, "Backup/"},
         Ending::Stop,
         true},
        {"a write that was stopped before",
         Blocker::None,
         {Operation::Write, "Backup/"},
         Ending::Stopped,
         true},
        // Only PostgreSQL lets another process hold up a reader, or a writer that has begun.
        {"a ranking under way",
         Blocker::Scores,
         {Operation::Rank, kResults, "", "wave", 50},
         Ending::Deadline,
         false},
        {"a ranking under way",
         Blocker::Scores,
         {Operation::Rank, kResults, "", "wave", 50},
         Ending::Stop,
         false},
        {"a write under way",
         Blocker::Scores,
         {Operation::Write, kResults, result},
         Ending::Deadline,
         false,
         true},
        {"a write under way",
         Blocker::Scores,
         {Operation::Write, kResults, result},
         Ending::Stop,
         false,
         true},
    };
    // Two connections in the pool, so that a call needs no new one unless one was dropped.
    {
        const Lease first = storage.Read();
        const Lease second = storage.Read();
    }
    int number = 0;
    for (const Case& test : cases) {
        if (test.blocker == Blocker::Scores && GetParam() == Store::Sqlite) continue;
        const std::string player = fmt::format("p{}", ++number);
        constexpr const char* kEndings[] = {"at the deadline", "on a stop", "stopped before"};
        SCOPED_TRACE(fmt::format("{}, {}", test.what, kEndings[static_cast<int>(test.ending)]));
        Request request = test.request;
        if (request.operation != Operation::Rank) request.path += player;
        if (request.json.empty()) request.json = "7";
        ASSERT_EQ(database.Handle(Player(player), {Operation::SignIn}).status, Status::Ok);
        const std::string before = Dump(scratch);
        begins = 0;

        std::unique_ptr<Connection> holder;
        if (test.blocker == Blocker::WriteLock) holder = HoldWrites(scratch);
        if (test.blocker == Blocker::Scores) {
            holder = BackendAt(scratch.location()).Connect();
            holder->Run("BEGIN");
            holder->Run("LOCK TABLE scores IN ACCESS EXCLUSIVE MODE");
        }
        std::stop_source stop;
        if (test.ending == Ending::Stopped) stop.request_stop();
        const Clock::duration deadline = test.ending == Ending::Deadline ? 400ms : 5s;
        const Terms terms = Within(deadline, deadline, stop.get_token());
        std::optional<Later> stopper;
        if (test.ending == Ending::Stop) stopper.emplace([&stop] { stop.request_stop(); });

        Answer answer;
        int connected = 0;
        const Clock::time_point start = Clock::now();
        const auto ended = [&] {
            const auto call = [&] { return database.Handle(Player(player), request, terms); };
            if (test.blocker != Blocker::Pool) {
                connected = connects;
                return EndOf(call, answer);
            }
            // Taken by this thread, which the call, on a thread of its own, has to wait for.
            const Lease first = storage.Read();
            const Lease second = storage.Read();
            connected = connects;
            return EndOf(call, answer);
        }();
        const Clock::time_point due = test.ending == Ending::Deadline ? terms.endBy
                                      : test.ending == Ending::Stop   ? stopper->at()
                                                                      : start;
        if (test.begins) {
            // The database sees that the client has gone, and its backend lets go of the locks that it
            // holds, though what it waits for is still held.
            const auto other = BackendAt(scratch.location()).Connect(Clock::now() + 3s);
            EXPECT_NO_THROW(other->BeginAlone());
        }
        holder.reset();
        ASSERT_TRUE(ended) << "still under way";
        EXPECT_EQ(answer.status, Status::Unavailable) << answer.text;
        EXPECT_THAT(EndedAfter(ended, due), InTime(test.ending == Ending::Deadline ? 100 : 0));
        EXPECT_EQ(begins, test.begins ? 1 : 0);
        EXPECT_EQ(Dump(scratch), before);

        // Nothing of the call is left: no broken connection in the pool, and no lock.
        for (int again = 0; again < 3; ++again) {
            EXPECT_EQ(database.Handle(Player(player), request, Within(2s, 3s)).status, Status::Ok);
        }
        EXPECT_NO_THROW(HoldWrites(scratch)->Run("ROLLBACK"));
        EXPECT_EQ(connects == connected, test.keeps) << connects - connected << " new connections";
    }
}

TEST_P(StorageTermsTest, AStatementEndsAtItsLimitOrWhenInterrupted) {
    // Each store's way of taking far longer than the limits here, but not for ever.
    const char* slow =
        GetParam() == Store::Sqlite
            ? "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000000)"
              " SELECT count(*) FROM n"
            : "SELECT pg_sleep(4)";
    const auto run = [slow](Connection& connection) {
        return [slow, &connection] {
            try {
                connection.Run(slow);
                return Answer{Status::Ok, "ran to its end"};
            } catch (const StorageError& failure) {
                return Answer{Status::Unavailable, failure.what()};
            }
        };
    };
    constexpr auto kPatience = 3s;
    const auto connection = BackendAt(scratch.location()).Connect();
    Answer answer;

    const Clock::time_point limit = Clock::now() + 300ms;
    connection->Limit(limit);
    auto ended = EndOf(run(*connection), answer, kPatience);
    ASSERT_TRUE(ended);
    EXPECT_EQ(answer.status, Status::Unavailable);
    EXPECT_THAT(EndedAfter(ended, limit), InTime());
    // PostgreSQL cannot tell what a statement that it gave up on did, and has to drop the connection.
    EXPECT_EQ(connection->IsLost(), GetParam() == Store::Postgres);
    const auto fresh = GetParam() == Store::Postgres ? BackendAt(scratch.location()).Connect() : nullptr;
    Connection& next = fresh ? *fresh : *connection;
    next.Limit(Clock::time_point::max());
    EXPECT_EQ(next.Run("SELECT 1"), Connection::Table{{"1"}});

    Later interrupter([&next] { next.Interrupt(); });
    ended = EndOf(run(next), answer, kPatience);
    ASSERT_TRUE(ended);
    EXPECT_EQ(answer.status, Status::Unavailable);
    EXPECT_THAT(EndedAfter(ended, interrupter.at()), InTime());
    EXPECT_TRUE(next.IsLost());
    EXPECT_THROW(next.Run("SELECT 1"), StorageError);
}

/// Stops a PostgreSQL server and all of its processes, as if its machine had frozen, until the end of the
/// scope.
class Frozen {
public:
    explicit Frozen(const std::string& location) {
        const std::string folder = location.substr(location.find("host=") + 5);
        std::ifstream file(folder + "/postgres/postmaster.pid");
        pid_t postmaster = 0;
        file >> postmaster;
        // The postmaster first, so that it starts nothing new.
        Stop(postmaster);
        std::istringstream children(Shell(fmt::format("pgrep -P {}", postmaster)));
        for (pid_t child = 0; children >> child;) Stop(child);
    }
    ~Frozen() {
        for (const pid_t pid : stopped_) kill(pid, SIGCONT);
    }

private:
    void Stop(pid_t pid) {
        ASSERT_EQ(kill(pid, SIGSTOP), 0) << pid;
        stopped_.push_back(pid);
    }

    std::vector<pid_t> stopped_;
};

class FrozenPostgresTest : public TimedStorage {
protected:
    FrozenPostgresTest() : TimedStorage(Store::Postgres) {}
};

TEST_F(FrozenPostgresTest, HoldsNoCallPastItsTermsAndIsUsedAgainOnceItGoesOn) {
    ASSERT_EQ(Write("anna", Within(1s, 2s)).status, Status::Ok);
    const Request read{Operation::Read, "Backup/anna"};
    for (const bool stopFirst : {false, true}) {
        ASSERT_EQ(database.Handle(Player("anna"), read, Within(2s, 2s)).text, "7") << "on again";
        const Frozen frozen(scratch.location());
        // The first call finds its connection in the pool; the second has to make one, as the first was
        // dropped.
        for (const bool stops : {stopFirst, !stopFirst}) {
            SCOPED_TRACE(fmt::format("{} connection, {}", stops == stopFirst ? "pooled" : "new",
                                     stops ? "stopped" : "deadline"));
            std::stop_source stop;
            const Terms terms = stops ? Within(5s, 5s, stop.get_token()) : Within(500ms, 500ms);
            std::optional<Later> stopper;
            if (stops) stopper.emplace([&stop] { stop.request_stop(); });
            Answer answer;
            const auto ended = EndOf([&] { return database.Handle(Player("anna"), read, terms); }, answer);
            ASSERT_TRUE(ended);
            EXPECT_EQ(answer.status, Status::Unavailable) << answer.text;
            EXPECT_THAT(EndedAfter(ended, stops ? stopper->at() : terms.endBy), InTime());
        }
    }
    EXPECT_EQ(database.Handle(Player("anna"), read, Within(2s, 2s)).text, "7");
    // As large as a body may be, which does not go out in one piece.
    const std::string backup = '"' + std::string(kMaxBodyBytes - 2, 'b') + '"';
    EXPECT_EQ(
        database.Handle(Player("anna"), {Operation::Write, "Backup/anna", backup}, Within(2s, 3s)).status,
        Status::Ok);
    EXPECT_EQ(database.Handle(Player("anna"), read, Within(2s, 2s)).text, backup);
}

}  // namespace
}  // namespace hk::cloud
