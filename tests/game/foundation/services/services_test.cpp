/*
 * Drives sign-in, return rewards, the usage log, feedback mail and spending against a test device
 * whose connection, clock and disk the tests control. The first group looks at results directly.
 * The second builds a scene with the common popups, because there a failure turns into a question
 * or notice and the player's answer decides how the flow goes on.
 */
#include <gmock/gmock.h>

#include "game/foundation/popups/common_popups.h"
#include "game/foundation/services/game_analytics.h"
#include "game/foundation/services/game_service.h"
#include "game/foundation/services/link.h"
#include "game/foundation/services/notification_reward.h"
#include "game/foundation/services/service_manager.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_purchaser.h"
#include "game/foundation/text/text.h"
#include "game/scenes/common.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace hk {
namespace {

using GameServicesTest = GameTest;
using testing::AllOf, testing::EndsWith, testing::HasSubstr, testing::Not, testing::StartsWith;

TEST_F(GameServicesTest, SigningInAnswersAtTheEndOfTheFrameAndNeedsAConnection) {
    std::optional<bool> answer;
    const auto signIn = [&] { ServiceManager::SignInService([&](bool success) { answer = success; }); };

    services().device().ForceOnline(false);
    signIn();
    // Without a connection the refusal comes during the call itself, with no frame in between.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(GameDatas::playerID(), "");
    EXPECT_EQ(GameDatas::PlayerName(), "Profile");

    services().device().ForceOnline(true);
    // Clears the earlier refusal, so the check before Step() can tell "no answer yet" from an
    // answer of false.
    answer.reset();
    signIn();
    EXPECT_FALSE(answer);
    Step();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(GameDatas::PlayerName(), ServiceManager::GetUser().userName);

    services().device().ForceOnline(false);
    // Losing the connection does not sign the player out, but the service counts as available only
    // with both.
    EXPECT_TRUE(ServiceManager::isSignin());
    EXPECT_FALSE(ServiceManager::IsSignInService());
}

TEST_F(GameServicesTest, TheTestUserNeedsNoSignIn) {
    services().settings().testService = true;
    EXPECT_TRUE(ServiceManager::IsSignInService());
    EXPECT_EQ(GameDatas::playerID(), services().device().id);
}

TEST_F(GameServicesTest, TenReturnsAreRewardedEachOnlyOnceItsTimeHasCome) {
    const auto comeBackAfter = [&](double hours) {
        // Starts the game again the given number of hours later, then lets the component run one
        // frame to decide on the reward.
        Restart(TimeSpan::FromHours(hours));
        Spawn<NotificationReward>();
        Step();
        const bool owed = GameDatas::hasFirstReward();
        // Clears the flag so that the next return is judged on its own and not by a reward left
        // from this one.
        GameDatas::SetHasFirstReward(false);
        return owed;
    };
    EXPECT_FALSE(comeBackAfter(0));
    // Each wait is split in two, such as 1.4 hours and then 0.1. The early return pays nothing and
    // must not start the wait afresh, or the last 0.1 would not complete it.
    for (const double hours : {1.5, 5.0, 24.0, 48.0, 48.0, 48.0, 48.0, 48.0, 48.0, 48.0}) {
        EXPECT_FALSE(comeBackAfter(hours - 0.1));
        EXPECT_TRUE(comeBackAfter(0.1));
    }
    // After the tenth reward there is no further one, however long the player stays away.
    EXPECT_FALSE(comeBackAfter(1000));
    EXPECT_EQ(GameDatas::countRewardNotification(), 10);
}

TEST_F(GameServicesTest, ADefeatLogsTheWaveAndThenTheStage) {
    GameAnalytics::LogEventDefeatGame(7, 12);
    // The first event carries the stage in its name and the wave as its value, the second carries
    // the stage as its value.
    EXPECT_THAT(*platform::ReadFile(services().dataDir() / "usage.log"),
                testing::ContainsRegex("lose_game_stage_7 wave=12\n.* lose_game stage=7\n"));
}

TEST_F(GameServicesTest, TheFeedbackMailEscapesWhatGoesIntoIt) {
    // With no recipients set there is no mail to address, so the link is empty.
    EXPECT_EQ(Link::GetLinkMail("Ideas"), "");
    services().settings().feedbackRecipients = "a@example.org;b@example.org";
    // A raw & would end the body and begin a new mail field, so it has to arrive as %26. The ë
    // becomes its two UTF-8 bytes, %C3%AB.
    services().device().name = "Zoë&bcc=x";
    EXPECT_THAT(Link::GetLinkMail("Ideas"),
                AllOf(StartsWith("mailto:a@example.org;b@example.org?subject=Heartkeep%20-%20Ideas&body="),
                      HasSubstr("Zo%C3%AB%26bcc%3Dx"), Not(HasSubstr(" ")), EndsWith("this%20section%5D")));
}

/// A scene with the popups through which the services speak to the player.
class ServiceDialogsTest : public GameTest {
protected:
    // The accessors below dereference what they find, so the popups must be in the scene before a
    // test body starts.
    ServiceDialogsTest() {
        ChangeScene([](Object& scene) { BuildCommon(scene); });
    }

    PopupConfirm& Confirm() { return *scene().GetInChildren<PopupConfirm>(); }
    PopupNotice& Notice() { return *scene().GetInChildren<PopupNotice>(); }
};

TEST_F(ServiceDialogsTest, AFailedSignInCanBeTriedAgainOrGivenUp) {
    std::string outcome;
    const auto signIn = [&] {
        GameService::SignInService([&] { outcome += "in;"; }, [&] { outcome += "gave up;"; });
    };
    services().device().ForceOnline(false);
    signIn();
    // Still offline, so the retry fails and has to bring the question back. The wait makes sure
    // that the closing of the first question does not hide the second.
    Confirm().OnOk();
    Wait(1);
    ASSERT_TRUE(Confirm().object().activeInHierarchy()) << "the second failure asks again";
    Confirm().OnCancel();
    EXPECT_EQ(outcome, "gave up;");

    signIn();
    // The connection returns while the question is open, so this retry succeeds. Success is
    // reported at the end of the frame, hence the Step() before the check.
    services().device().ForceOnline(true);
    Confirm().OnOk();
    Step();
    EXPECT_EQ(outcome, "gave up;in;");
}

TEST_F(ServiceDialogsTest, SpendingTakesAnExactBalanceAndOffersTheShopForMore) {
    int purchases = 0;
    GameDatas::SetCrystal(100);
    // One crystal short: nothing is taken and the callback does not run. The same holds for the
    // gem purchase, so the final count of 1 comes from the exact 100 alone.
    GamePurchaser::UseCrystal(101, [&] { ++purchases; });
    GamePurchaser::UseGem(1, [&] { ++purchases; });
    EXPECT_TRUE(Confirm().object().activeInHierarchy());
    EXPECT_EQ(GameDatas::Crystal(), 100);

    GamePurchaser::UseCrystal(100, [&] { ++purchases; });
    EXPECT_EQ(GameDatas::Crystal(), 0);
    EXPECT_EQ(purchases, 1);
}

TEST_F(ServiceDialogsTest, ThePlayerIsToldOfAFullDisk) {
    {
        const FullDisk full;
        GameDatas::SetGem(5);
        // The frames have to pass while the disk is still full, since the failed write happens in
        // them. The notice stays up after the space is back.
        Step(2);
    }
    EXPECT_TRUE(Notice().object().activeInHierarchy());
    EXPECT_EQ(Notice().describeText->text(), Text("notice_saveCannotWrite"));
}

}  // namespace
}  // namespace hk
