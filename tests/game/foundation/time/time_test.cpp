/*
 * Tests the game's speed factors, the two countdowns and the question to a time server. Waiting
 * moves the test's clock on, so the countdowns are checked at chosen moments, while the server
 * tests use a real socket on this machine.
 */
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/ui/label.h"
#include "game/foundation/time/count_down.h"
#include "game/foundation/time/time_game.h"
#include "game/foundation/time/time_online.h"
#include "game/foundation/time/timer.h"
#include "support/game_test.h"

namespace hk {
namespace {

using TimeTest = GameTest;
using testing::ElementsAre;

TEST_F(TimeTest, FactorsOverlapAndASceneChangeResetsThem) {
    TimeGame::SetTimeSpeedGame(2);
    TimeGame::SetTimeScalePauseGame(0);
    TimeGame::SetTimeScaleAds(0);
    // The scale is the product of factors kept apart, so ending the pause leaves it at 0 while the
    // ads still hold theirs; once they let go it is 2 * 1 * 1.
    TimeGame::SetTimeScalePauseGame(1);
    EXPECT_EQ(Time::scale(), 0);
    TimeGame::SetTimeScaleAds(1);
    EXPECT_EQ(Time::scale(), 2);

    TimeGame::SetTimeTutorial(0);
    ChangeScene();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TimeTest, ACountDownRunsInRealTimeAndCanBeHeldOrReplaced) {
    std::vector<int> heard;
    const auto onTime = [&](TimeSpan left) { heard.push_back(left.Seconds()); };
    auto& countDown = Spawn<CountDown>();
    // A scale of 0 must not stop the count, which would otherwise never get past 3.
    TimeGame::SetTimeScalePauseGame(0);

    countDown.Action(TimeSpan::FromSeconds(9), onTime, [] { FAIL() << "a replaced count has ended"; });
    countDown.Action(TimeSpan::FromSeconds(3), onTime, [&] { heard.push_back(0); });
    Wait(1.5f);
    countDown.Pause();
    Wait(10);
    EXPECT_THAT(heard, ElementsAre(9, 3, 2));
    // The second under way at the pause does not resume where it stopped: 1.5 of the 3 seconds
    // were left, yet both the 1 and the end come within the next 1.2.
    countDown.UnPause();
    Wait(1.2f);
    EXPECT_THAT(heard, ElementsAre(9, 3, 2, 1, 0));
}

TEST_F(TimeTest, TheTimerShowsItselfAndLeavesOutTheDays) {
    Object& timer = scene().AddChild("Timer", [](Object& root) {
        root.AddChild("Text").Add<Label>();
        root.Add<Timer>();
    });
    EXPECT_FALSE(timer.activeSelf());
    // One day, 2 hours, 3 minutes and 4 seconds, of which the label drops the day.
    Timer::CountDown(TimeSpan::FromSeconds(93'784));
    EXPECT_EQ(timer.GetInChildren<Label>()->text(), "02:03:04");

    bool ended = false;
    Timer::CountDown(TimeSpan::FromSeconds(2), [&] { ended = true; });
    Wait(2.1f);
    EXPECT_TRUE(ended);
    // The end is reported without writing a zero, so the last second stays on the label.
    EXPECT_EQ(timer.GetInChildren<Label>()->text(), "00:00:01");
}

/// The settings point at a daytime server on this machine, which says only what a test makes it say.
class TimeOnlineTest : public GameTest {
protected:
    // The port is left at 0, which lets the system pick a free one; getsockname then tells which,
    // for the settings.
    void SetUp() override {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(server_.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(server_.get(), 1), 0);
        getsockname(server_.get(), reinterpret_cast<sockaddr*>(&address), &size);
        services().settings().timeServerHost = "127.0.0.1";
        services().settings().timeServerPort = ntohs(address.sin_port);
    }

    static std::optional<DateTime> Ask() {
        std::optional<DateTime> answer;
        // The answer is read as soon as the call returns, so the callback has to run before that;
        // later it would write to a local that is gone.
        TimeOnline::GetUTCTime([&](DateTime now) { answer = now; });
        return answer;
    }

    std::optional<DateTime> AskAndHear(std::string_view reply) {
        // Ask blocks until it has a reply, so the server must answer from another thread. It is
        // joined on leaving, after Ask has returned.
        const std::jthread answering([&] {
            const platform::FileDescriptor client(accept(server_.get(), nullptr, nullptr));
            send(client.get(), reply.data(), reply.size(), MSG_NOSIGNAL);
        });
        return Ask();
    }

private:
    platform::FileDescriptor server_{socket(AF_INET, SOCK_STREAM, 0)};
};

TEST_F(TimeOnlineTest, AnswersOnlyWithATimeThatItCouldRead) {
    EXPECT_EQ(AskAndHear("\n60619 24-11-05 13:07:42 00 0 0 UTC\n"),
              DateTime::FromUtc(DateTime::FromCalendar(2024, 11, 5, 13, 7, 42)));
    EXPECT_FALSE(AskAndHear("\n60619 24-11-05 13:07"));
    EXPECT_FALSE(AskAndHear("Tuesday, November 5, 2024 13:07:42"));
    // The listening socket lets the connection succeed without an accept, so it is the wait for a
    // reply that has to give up.
    EXPECT_FALSE(Ask()) << "the server stays silent";

    services().settings().timeServerHost.clear();
    EXPECT_EQ(Ask(), kStart);
}

}  // namespace
}  // namespace hk
