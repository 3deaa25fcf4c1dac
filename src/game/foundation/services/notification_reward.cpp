/*
 * Keeps a chain of reminder notifications going from one run to the next. The saved count says how
 * many have been scheduled and the saved time when the latest is due; Start compares that time
 * with now, records an owed reward once it has passed, and schedules the next while any are left.
 */
#include "game/foundation/services/notification_reward.h"

#include <array>

#include "game/foundation/state/game_datas.h"
#include "game/foundation/util/persistent_service.h"
#include "platform/services.h"

namespace hk {
namespace {

// Indexed by the saved count and measured from the moment of scheduling: count 0 waits 1.5 hours,
// count 1 waits 5.
constexpr std::array<double, 10> kHoursUntilNotification = {1.5, 5, 24, 48, 48, 48, 48, 48, 48, 48};
constexpr const char* kChannel = "first_reward";

platform::Notifications& Notifications() {
    return platform::Services::Get().notifications();
}

bool AllUsed() {
    return GameDatas::countRewardNotification() >= std::ssize(kHoursUntilNotification);
}

void Send(DateTime fireTime) {
    Notifications().RegisterChannel({kChannel, "Channel 1", "Generic notifications", true});
    Notifications().Send(
        {kChannel, "GET REWARDS!", "You have offers that expired soon, hurry up and grab them!", fireTime});
}

void ScheduleNext(DateTime now) {
    const int count = GameDatas::countRewardNotification();
    // at throws once the count reaches 10, so callers first make sure that a slot is left.
    const DateTime fireTime = now.AddHours(kHoursUntilNotification.at(static_cast<std::size_t>(count)));
    Send(fireTime);
    GameDatas::SetTimeReward(fireTime);
    GameDatas::SetCountRewardNotification(count + 1);
}

void OweReward(DateTime now) {
    GameDatas::SetHasFirstReward(true);
    GameDatas::SetTimeReward({});
    Notifications().CancelAllDisplayed(now);
    Notifications().DeleteChannel(kChannel);
}

}  // namespace

void NotificationReward::Awake() {
    BecomePersistentInstance(*this);
}

void NotificationReward::Start() {
    if (Instance != this) return;
    const DateTime now = platform::Now();
    const DateTime fireTime = GameDatas::timeReward();
    if (!fireTime.IsZero() && fireTime <= now) {
        // The reward comes first: OweReward clears the saved time and deletes the channel, which
        // would undo a new schedule.
        OweReward(now);
        if (!AllUsed()) ScheduleNext(now);
    } else if (GameDatas::countRewardNotification() == 0) {
        ScheduleNext(now);
    }
}

void NotificationReward::Reload() {
    if (AllUsed() || GameDatas::timeReward() <= platform::Now()) return;
    // The count and the saved time stay as they are, so this uses up no slot.
    Notifications().DeleteChannel(kChannel);
    Send(GameDatas::timeReward());
}

}  // namespace hk
