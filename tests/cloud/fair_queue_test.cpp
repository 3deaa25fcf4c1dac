#include "cloud/server/fair_queue.h"

#include <atomic>
#include <future>
#include <string>

#include <gtest/gtest.h>

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;

/// One thread, held up by a first job until `release`, so that everything else waits in the queue.
class HeldQueue {
public:
    explicit HeldQueue(FairQueue::Clock::duration patience) : queue(1, patience) {
        queue.Push(0, [this](bool) { released.get_future().wait(); });
    }

    /// Records the job as the client's letter, and a `!` if it was late.
    void Push(char client, FairQueue::Clock::time_point since = FairQueue::Clock::now()) {
        queue.Push(
            static_cast<std::uint64_t>(client),
            [this, client](bool inTime) {
                ran += client;
                if (!inTime) ran += '!';
                ++jobsRun;
            },
            since);
    }

    /// Lets the held jobs run, and waits until that many have.
    void RunUntil(int jobs) {
        released.set_value();
        for (int i = 0; i < 1000 && jobsRun < jobs; ++i) std::this_thread::sleep_for(1ms);
    }

    std::atomic<int> jobsRun = 0;
    std::string ran;
    std::promise<void> released;
    FairQueue queue;
};

TEST(FairQueue, TakesClientsInTurnWhateverEachHasWaiting) {
    HeldQueue held(1h);
    for (int i = 0; i < 4; ++i) held.Push('a');
    held.Push('b');
    held.Push('c');
    held.Push('b');
    held.RunUntil(7);
    EXPECT_EQ(held.ran, "abcabaa");
}

TEST(FairQueue, TellsAJobThatWaitedTooLongOrOutlivedTheQueueThatItIsLate) {
    HeldQueue held(1s);
    held.Push('a', FairQueue::Clock::now() - 2s);  // passed on by another queue after a long wait
    held.Push('b');
    held.RunUntil(2);
    EXPECT_EQ(held.ran, "a!b");

    HeldQueue closing(1h);
    closing.Push('c');
    closing.released.set_value();
    closing.queue.Close();
    closing.Push('d');
    EXPECT_EQ(closing.ran.back(), '!') << "a job pushed after the close";
}

}  // namespace
}  // namespace hk::cloud
