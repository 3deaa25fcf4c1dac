#include "cloud/server/storage_dispatch.h"

#include <future>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cloud/database.h"
#include "cloud/fixtures.h"
#include "cloud/server/operator.h"
#include "cloud/server/tally.h"
#include "cloud/storage/storage.h"

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;
using Clock = StorageDispatch::Clock;

constexpr auto kPatience = 300ms;
constexpr auto kLimit = 1s;
/// What the machine's other work may add to a deadline here.
constexpr auto kSlack = 400ms;

/// An answer, and how long after its request it came.
struct Heard {
    Answer answer;
    Clock::duration after;
};

class StorageDispatchTest : public testing::TestWithParam<Store> {
protected:
    /// Submits the request now, and answers what it will hear.
    std::future<Heard> Ask(std::uint64_t client, const Credentials& credentials, Request request) {
        auto heard = std::make_shared<std::promise<Heard>>();
        const Clock::time_point since = Clock::now();
        dispatch.Submit(client, credentials, std::move(request), since, [heard, since](Answer answer) {
            heard->set_value({std::move(answer), Clock::now() - since});
        });
        return heard->get_future();
    }

    std::future<Heard> WriteAs(int writer) {
        const Credentials player = Player(fmt::format("writer{}", writer));
        return Ask(1 + writer % 3, player, {Operation::Write, "Backup/" + player.id, "1"});
    }

    /// Has another connection hold the lock that every write needs, and that many writes wait for it. Each
    /// writer's account is opened first, so that each write waits only for the lock.
    std::vector<std::future<Heard>> WritesBehindAHeldLock(int count) {
        for (int writer = 0; writer < count; ++writer) EXPECT_TRUE(WriteAs(writer).get().answer.Succeeded());
        holder = HoldWrites(scratch);
        std::vector<std::future<Heard>> writes;
        for (int writer = 0; writer < count; ++writer) writes.push_back(WriteAs(writer));
        return writes;
    }

    ScratchDatabase scratch{GetParam()};
    Storage storage{BackendAt(scratch.location())};
    const Database database{storage, {}};
    std::unique_ptr<Connection> holder;
    Tally tally;
    StorageDispatch dispatch{database, tally, {.patience = kPatience, .limit = kLimit}};
};
ON_BOTH_STORES(StorageDispatchTest);

TEST_P(StorageDispatchTest, WhatCannotBeginForALockIsTurnedAwayAtThePatienceAndReadsGoOn) {
    std::vector<std::future<Heard>> writes = WritesBehindAHeldLock(12);
    const Heard read = Ask(9, Player("writer0"), {Operation::Read, "Backup/writer0"}).get();
    EXPECT_EQ(read.answer.text, "1");
    EXPECT_LT(read.after, kPatience) << "a read waits for no lock";
    for (auto& write : writes) {
        const Heard heard = write.get();
        EXPECT_EQ(heard.answer.status, Status::Unavailable);
        EXPECT_EQ(heard.answer.text, StorageDispatch::kBusy);
        EXPECT_GE(heard.after, kPatience);
        EXPECT_LT(heard.after, kPatience + kSlack) << "by the watch, not when a thread comes free";
    }

    holder->Run("ROLLBACK");
    EXPECT_TRUE(WriteAs(0).get().answer.Succeeded()) << "no lock is left behind";
}

TEST_P(StorageDispatchTest, AStopAnswersEverythingAtOnceAndLeavesTheStorageUsable) {
    std::vector<std::future<Heard>> writes = WritesBehindAHeldLock(12);
    std::this_thread::sleep_for(50ms);

    const Clock::time_point stopping = Clock::now();
    dispatch.Stop();
    EXPECT_LT(Clock::now() - stopping, 200ms) << "the threads that wait for the lock are cut short";
    for (auto& write : writes) {
        ASSERT_EQ(write.wait_for(0s), std::future_status::ready);
        EXPECT_EQ(write.get().answer.text, StorageDispatch::kBusy);
    }
    EXPECT_EQ(WriteAs(0).get().answer.text, StorageDispatch::kBusy) << "after the stop";

    holder->Run("ROLLBACK");
    const Database again(storage, {});
    EXPECT_TRUE(again.Handle(Player("writer0"), {Operation::Write, "Backup/writer0", "2"}).Succeeded());
}

TEST_P(StorageDispatchTest, AReadThatHasToOpenAnAccountKeepsThePatienceItHadWhenItBegan) {
    if (GetParam() != Store::Postgres)
        GTEST_SKIP() << "only PostgreSQL lets another connection hold up a read";
    constexpr auto kHeld = kPatience + 200ms;
    // The read begins at once and is held up past its patience; then it finds that the newcomer has no
    // account yet, which only a writer may open.
    holder = BackendAt(scratch.location()).Connect();
    holder->Run("BEGIN");
    holder->Run("LOCK TABLE records IN ACCESS EXCLUSIVE MODE");
    auto read = Ask(1, Player("newcomer"), {Operation::Read, "Backup/newcomer"});
    std::this_thread::sleep_for(kHeld);
    holder->Run("ROLLBACK");
    const Heard heard = read.get();
    EXPECT_EQ(heard.answer.text, "null") << "not turned away for the time it was served";
    EXPECT_GE(heard.after, kHeld);
}

}  // namespace
}  // namespace hk::cloud
