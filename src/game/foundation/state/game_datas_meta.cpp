// The part of GameDatas that belongs to the menu's features: battle pass, offers, gifts, videos.

#include <algorithm>

#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/state/saved_values.h"
#include "game/foundation/text/format.h"
#include "platform/clock.h"

namespace hk::GameDatas {
namespace {

using EventDispatcher::PostEvent;
using SavedValues::GetCount, SavedValues::GetDate, SavedValues::GetFlag, SavedValues::SetDate,
    SavedValues::SetFlag;
using SavePrefs::GetInt, SavePrefs::SetInt;

// Added to the current time in `ResetBattlePass` to get the end of the new season.
constexpr int kSeasonDays = 30;
constexpr int kPassPointsPerLevel = 50;
/// Far beyond what a season's play reaches; a new season clears the claims of every level up to the saved
/// one.
constexpr int kHighestPassLevel = 10'000;

}  // namespace

// ---- Battle pass

DateTime timeBattlePass() {
    return GetDate("TimeBattlePass");
}

void SetTimeBattlePass(DateTime end) {
    SetDate("TimeBattlePass", end);
}

// The bounds also limit the loop in `ResetBattlePass`, which runs once for each level up to this
// one.
int BattlePassLevel() {
    return std::clamp(GetInt("BattlePassLevel", 1), 1, kHighestPassLevel);
}

// The event carries the level as passed in, which can differ from what `BattlePassLevel` reads
// back if it lies outside the bounds.
void SetBattlePassLevel(int level) {
    SetInt("BattlePassLevel", level);
    PostEvent(EventID::BattlePassLevelChanged, level);
}

int battlePassPoint() {
    return GetCount("BattlePassPoint");
}

// Points count from the start of the current level. At level 1 with 400, level 2 costs 150 and
// level 3 costs 200, which leaves 50 at level 3. Exactly 150 at level 1 does not yet raise the
// level, because the comparison is strict.
void SetBattlePassPoint(int points) {
    while (points > GetBattlePassPointForLevel(BattlePassLevel() + 1)) {
        const int next = BattlePassLevel() + 1;
        points -= GetBattlePassPointForLevel(next);
        // Saved in every round, as the loop reads the level back from the store, so each level
        // gained posts its own event. Listeners to it still read the old points. At the highest
        // level the number read back stops rising, but the points keep shrinking, so the loop
        // ends.
        SetBattlePassLevel(next);
    }
    SetInt("BattlePassPoint", points);
    PostEvent(EventID::BattlePassPointChanged, points);
}

// Level 2 costs 150 points and each further level 50 more than the one before.
int GetBattlePassPointForLevel(int level) {
    return kPassPointsPerLevel * (level + 1);
}

bool IsBattlePassElite() {
    return GetFlag("IsBattlePassElite");
}

// The event carries the pass level rather than the new flag; a listener that wants the flag has to
// read it.
void SetIsBattlePassElite(bool elite) {
    SetFlag("IsBattlePassElite", elite);
    PostEvent(EventID::BattlePassEliteChanged, BattlePassLevel());
}

bool GetBattlePassFreeClaimed(int level) {
    return GetFlag(Format("BattlePassFreeClaimedLevel{0}", level));
}

void SetBattlePassFreeClaimed(int level, bool claimed) {
    SetFlag(Format("BattlePassFreeClaimedLevel{0}", level), claimed);
    PostEvent(EventID::BattlePassClaimedChanged);
}

bool GetBattlePassEliteClaimed(int level) {
    return GetFlag(Format("BattlePassEliteClaimedLevel{0}", level));
}

void SetBattlePassEliteClaimed(int level, bool claimed) {
    SetFlag(Format("BattlePassEliteClaimedLevel{0}", level), claimed);
    PostEvent(EventID::BattlePassClaimedChanged);
}

// The order matters. The claims go first, while the saved level still says how many there are;
// with the level back at 1, the loop would clear just the first. The elite flag goes last, so its
// event carries level 1.
void ResetBattlePass() {
    SetTimeBattlePass(platform::Now().AddDays(kSeasonDays));
    for (int level = 1; level <= BattlePassLevel(); ++level) {
        // Each call posts an event, so a pass at level 12 posts 24 of them here.
        SetBattlePassEliteClaimed(level, false);
        SetBattlePassFreeClaimed(level, false);
    }
    SetBattlePassLevel(1);
    SetBattlePassPoint(0);
    SetIsBattlePassElite(false);
}

// ---- Offer and notice boards

DateTime GetTimeLife(BoardID boardID) {
    return GetDate(Format("TimeLifeBoard{0}", boardID));
}

void SetTimeLife(BoardID boardID, DateTime end) {
    SetDate(Format("TimeLifeBoard{0}", boardID), end);
    PostEvent(EventID::TimeLifeBoardChanged, boardID);
}

// Kept under a different key from `GetTimeLife`, so when a board next opens and when its offer
// ends are independent.
DateTime GetTimePopBoard(BoardID boardID) {
    return GetDate(Format("TimeBoard{0}", boardID));
}

void SetTimePopBoard(BoardID boardID, DateTime time) {
    SetDate(Format("TimeBoard{0}", boardID), time);
}

int GetCountPopBoard(BoardID boardID) {
    return GetCount(Format("CountPopBoard{0}", boardID));
}

void SetCountPopBoard(BoardID boardID, int count) {
    SetInt(Format("CountPopBoard{0}", boardID), count);
    PostEvent(EventID::CountPopBoardChanged);
}

bool IsBoughtBoard(BoardID boardID) {
    return GetFlag(Format("BoughtBoard{0}", boardID));
}

void SetBoughtBoard(BoardID boardID) {
    SetFlag(Format("BoughtBoard{0}", boardID), true);
    PostEvent(EventID::BoughtBoardChanged, boardID);
}

bool IsDontShowAgain(BoardID boardID) {
    return GetFlag(Format("DontShowAgain{0}", boardID));
}

void SetDontShowAgain(BoardID boardID, bool value) {
    SetFlag(Format("DontShowAgain{0}", boardID), value);
}

// ---- Daily gift and lucky spin

int dayClaimDailyGift() {
    constexpr int kDaysOfTrack = 7;
    return std::clamp(GetInt("DayClaimDailyGift", 1), 1, kDaysOfTrack);
}

void SetDayClaimDailyGift(int day) {
    SetInt("DayClaimDailyGift", day);
    PostEvent(EventID::DayClaimDailyGiftChanged);
}

DateTime timeClaimDailyGift() {
    return GetDate("TimeClaimDailyGift");
}

void SetTimeClaimDailyGift(DateTime time) {
    SetDate("TimeClaimDailyGift", time);
}

int CountSpin() {
    return GetCount("CountSpin");
}

void SetCountSpin(int count) {
    SetInt("CountSpin", count);
    PostEvent(EventID::CountSpinChanged);
}

int CountSpinned() {
    return GetCount("CountSpinned");
}

void SetCountSpinned(int count) {
    SetInt("CountSpinned", count);
    PostEvent(EventID::CountSpinnedChanged);
}

int OrderSpinned() {
    return GetCount("OrderSpinned");
}

void SetOrderSpinned(int order) {
    SetInt("OrderSpinned", order);
    PostEvent(EventID::OrderSpinnedChanged);
}

// A list that was never saved reads as empty, which means that no slot has been won.
std::vector<int> spined() {
    return SavedValues::GetList("ListSpined").value_or(std::vector<int>{});
}

void SetSpined(const std::vector<int>& slots) {
    SavedValues::SetList("ListSpined", slots);
    PostEvent(EventID::SpinedChanged);
}

DateTime timeResetSpin() {
    return GetDate("TimeResetSpin");
}

void SetTimeResetSpin(DateTime time) {
    SetDate("TimeResetSpin", time);
}

// ---- Videos, the come-back reward, ads and rating

int countVideoShop() {
    return GetCount("CountVideoShop");
}

void SetCountVideoShop(int count) {
    SetInt("CountVideoShop", count);
    PostEvent(EventID::CountVideoShopChanged);
}

DateTime timeTargetVideoShop() {
    return GetDate("TimeTargetVideoShop");
}

void SetTimeTargetVideoShop(DateTime time) {
    SetDate("TimeTargetVideoShop", time);
}

int CurrentIndexWatchVideo() {
    return GetCount("CurrentIndexWatchVideo");
}

void SetCurrentIndexWatchVideo(int index) {
    SetInt("CurrentIndexWatchVideo", index);
    PostEvent(EventID::IndexWatchVideoChanged);
}

// The key is spelled differently from the function. It is what existing saves hold, so changing it
// would lose the stored time; the same goes for `countRewardNotification`.
DateTime timeReward() {
    return GetDate("TimeFirstReward");
}

void SetTimeReward(DateTime time) {
    SetDate("TimeFirstReward", time);
}

int countRewardNotification() {
    return GetCount("CountFirstReward");
}

void SetCountRewardNotification(int count) {
    SetInt("CountFirstReward", count);
}

bool hasFirstReward() {
    return GetFlag("HasFirstReward");
}

void SetHasFirstReward(bool owed) {
    SetFlag("HasFirstReward", owed);
}

bool RemoveAdsForever() {
    return GetFlag("RemoveAdsForever");
}

void SetRemoveAdsForever(bool removed) {
    SetFlag("RemoveAdsForever", removed);
    PostEvent(EventID::RemoveAdsChanged, removed);
}

DateTime timeRemoveAds() {
    return GetDate("TimeRemoveAds");
}

// Posts the same event as `SetRemoveAdsForever`, but without a value, so listeners should ask
// `NoAds` for the result.
void SetTimeRemoveAds(DateTime end) {
    SetDate("TimeRemoveAds", end);
    PostEvent(EventID::RemoveAdsChanged);
}

// The permanent purchase decides alone; otherwise the end must lie strictly after now. The answer
// can change just by time passing, and no event is posted then.
bool NoAds() {
    return RemoveAdsForever() || timeRemoveAds() > platform::Now();
}

bool IsRated() {
    return GetFlag("IsRated");
}

// `Rated` is posted for false as well as for true.
void SetIsRated(bool rated) {
    SetFlag("IsRated", rated);
    PostEvent(EventID::Rated);
}

}  // namespace hk::GameDatas
