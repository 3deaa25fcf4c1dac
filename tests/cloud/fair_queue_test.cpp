#include "cloud/server/fair_queue.h"

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace hk::cloud {
namespace {

using namespace std::chrono_literals;

/// One thread, held up by a first job until `release`, so that everything else waits in the queue.
class HeldQueue {
public:
    HeldQueue() : queue(1) {
        queue.Push(0, [this](bool) { released.get_future().wait(); });
    }

    /// Records the job as the client's letter, and a `!` if it was dropped.
    void Push(char client) {
        queue.Push(static_cast<std::uint64_t>(client), [this, client](bool runs) {
            ran += client;
            if (!runs) ran += '!';
            ++jobsRun;
        });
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
    HeldQueue held;
    for (int i = 0; i < 4; ++i) held.Push('a');
    held.Push('b');
    held.Push('c');
    held.Push('b');
    held.RunUntil(7);
    EXPECT_EQ(held.ran, "abcabaa");
}

TEST(FairQueue, TellsTheJobsThatOutliveItThatTheyAreDropped) {
    HeldQueue closing;
    closing.Push('c');
    closing.Push('c');
    std::jthread release([&] {
        std::this_thread::sleep_for(50ms);
        closing.released.set_value();
    });
    closing.queue.Close();
    closing.Push('e');
    EXPECT_EQ(closing.ran, "c!c!e!") << "waiting jobs, then one pushed after the close";
}

}  // namespace
}  // namespace hk::cloud
