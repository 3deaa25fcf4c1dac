#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/state/ids.h"
#include "platform/date_time.h"

/// The player's saved state. Nothing is cached: a getter reads the store, and a setter writes at once and
/// then posts its event, so listeners read the new value. What is read is always safe to index a table with,
/// whatever a damaged save or a restored backup holds.
namespace hk::GameDatas {

inline constexpr int kMaxHeroLevel = 30;
inline constexpr int kMaxTowerRank = 6;
inline constexpr int kMaxStars = 3;
/// Tournaments open once `StageCurrent` has reached this stage.
inline constexpr int stageUnlockTournament = 6;

// ---- Profile

/// Empty until the player has signed in.
std::string playerID();
std::string PlayerName();
void SetPlayerName(std::string_view name);
int PlayerAvatarIndex();
void SetPlayerAvatarIndex(int index);
/// The player's level.
int VipCurrent();
void SetVipCurrent(int level);
int PlayerExpCurrent();
/// Experience beyond the current level's end is turned into levels.
void SetPlayerExpCurrent(int experience);
/// The experience that takes a player from the level before to `level`.
int GetExpForLevelPlayer(int level);
bool autoBackup();
void SetAutoBackup(bool enabled);

// ---- Currencies

/// Credit that a tutorial lends for the upgrade it asks for. It counts towards the balance, is spent first
/// and is never saved.
inline int crystalCache = 0;
inline int gemCache = 0;

int Crystal();
void SetCrystal(int balance);
int Gem();
void SetGem(int balance);
int LuckyGrass();
void SetLuckyGrass(int count);
int KeySpin();
void SetKeySpin(int count);

// ---- Stages

int StageMax();
/// The furthest stage that can be played.
int StageCurrent();
void SetStageCurrent(int stage);
/// Whether the stage has been won. Unlike a comparison with `StageCurrent`, this can hold for the last one.
bool IsStagePassed(int stage);
int StageSelected();
void SetStageSelected(int stage);
int StageOld();
void SetStageOld(int stage);
int WaveClearCurrent();
void SetWaveClearCurrent(int wave);
int RewardStageCollectIndex();
void SetRewardStageCollectIndex(int index);
int GetStarStage(int stage);
void SetStarStage(int stage, int stars);
int GetOldStarStage(int stage);
void SetOldStarStage(int stage, int stars);
int CountLose();
void SetCountLose(int count);

// ---- Heroes, towers and items

bool IsUnlockedHero(HeroID heroID);
void UnlockHero(HeroID heroID);
int GetLevelHero(HeroID heroID);
void SetLevelHero(HeroID heroID, int level);
bool IsUnlockedTower(TowerID towerID);
void UnlockTower(TowerID towerID);
int GetRankTower(TowerID towerID);
void SetRankTower(TowerID towerID, int rank);
int GetQuantityItem(ItemID itemID);
void SetQuantityItem(ItemID itemID, int quantity);

// ---- Line-ups, which hold only what the catalogue can field

std::vector<HeroID> heroesSelected();
void SetHeroesSelected(const std::vector<HeroID>& heroes);
void ReplaceHeroSelected(HeroID heroID, int index);
void AddHeroSelected(HeroID heroID);
void RemoveHeroSelected(HeroID heroID);
std::vector<TowerID> towersSelected();
void SetTowersSelected(const std::vector<TowerID>& towers);
void ReplaceTowerSelected(TowerID towerID, int index);
void AddTowerSelected(TowerID towerID);
void RemoveTowerSelected(TowerID towerID);
std::vector<ItemID> itemsSelected();
void SetItemsSelected(const std::vector<ItemID>& items);

// ---- Tutorials and beginner's luck

bool IsClearTutorial(TutorialID tutorialID);
void ClearTutorial(TutorialID tutorialID);
/// Percentage points added to a player's first rolls of a chance talent, so that they get to see it work.
/// Every call with `condition` true counts as a roll.
float GetRateAdditionTalent(std::string_view key, bool condition);

// ---- Battle pass

/// The end of the current season.
DateTime timeBattlePass();
void SetTimeBattlePass(DateTime end);
int BattlePassLevel();
void SetBattlePassLevel(int level);
int battlePassPoint();
/// Points beyond the current level's end are turned into levels.
void SetBattlePassPoint(int points);
/// The points that take the pass from the level before to `level`.
int GetBattlePassPointForLevel(int level);
bool IsBattlePassElite();
void SetIsBattlePassElite(bool elite);
bool GetBattlePassFreeClaimed(int level);
void SetBattlePassFreeClaimed(int level, bool claimed);
bool GetBattlePassEliteClaimed(int level);
void SetBattlePassEliteClaimed(int level, bool claimed);
/// Starts a new season from now.
void ResetBattlePass();

// ---- Offer and notice boards

/// When the board's offer ends.
DateTime GetTimeLife(BoardID boardID);
void SetTimeLife(BoardID boardID, DateTime end);
/// When the board may next open by itself.
DateTime GetTimePopBoard(BoardID boardID);
void SetTimePopBoard(BoardID boardID, DateTime time);
int GetCountPopBoard(BoardID boardID);
void SetCountPopBoard(BoardID boardID, int count);
bool IsBoughtBoard(BoardID boardID);
void SetBoughtBoard(BoardID boardID);
bool IsDontShowAgain(BoardID boardID);
void SetDontShowAgain(BoardID boardID, bool value);

// ---- Daily gift and lucky spin

/// The day of the track that is claimed next.
int dayClaimDailyGift();
void SetDayClaimDailyGift(int day);
DateTime timeClaimDailyGift();
void SetTimeClaimDailyGift(DateTime time);
int CountSpin();
void SetCountSpin(int count);
int CountSpinned();
void SetCountSpinned(int count);
int OrderSpinned();
void SetOrderSpinned(int order);
/// The wheel's slots that have been won.
std::vector<int> spined();
void SetSpined(const std::vector<int>& slots);
DateTime timeResetSpin();
void SetTimeResetSpin(DateTime time);

// ---- Videos, the come-back reward, ads and rating

int countVideoShop();
void SetCountVideoShop(int count);
DateTime timeTargetVideoShop();
void SetTimeTargetVideoShop(DateTime time);
/// The next step of the video ladder.
int CurrentIndexWatchVideo();
void SetCurrentIndexWatchVideo(int index);
DateTime timeReward();
void SetTimeReward(DateTime time);
int countRewardNotification();
void SetCountRewardNotification(int count);
bool hasFirstReward();
void SetHasFirstReward(bool owed);
bool RemoveAdsForever();
void SetRemoveAdsForever(bool removed);
DateTime timeRemoveAds();
void SetTimeRemoveAds(DateTime end);
bool NoAds();
bool IsRated();
void SetIsRated(bool rated);

}  // namespace hk::GameDatas
