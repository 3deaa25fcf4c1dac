#include <limits>
#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cloud/tree.h"
#include "engine/core/log.h"
#include "game/foundation/catalogue/quest_data.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/rewards/pending_gifts.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/state/saved_values.h"
#include "game/foundation/text/format.h"
#include "game/foundation/text/language_manager.h"
#include "game/online/backup/auto_backup.h"
#include "game/online/backup/backup_struct.h"
#include "game/online/backup/game_cloud.h"
#include "game/online/online_test.h"

namespace hk {
namespace {

using namespace GameDatas;
using testing::AllOf, testing::HasSubstr;
using BackupTest = OnlineTest;

TEST_F(BackupTest, ARestoreBringsBackWhatWasSavedAndWhatWasOnlyADefault) {
    const QuestData& quest = *ResourcesData::GetQuestDatas().front();
    SetGem(120);
    SetStageCurrent(7);
    SetStarStage(2, 3);
    SetLevelHero(HeroID::voka, 9);
    SetTowersSelected({TowerID::cannon});
    SetTimeLife(BoardID::boardBigSale, kStart);
    quest.SetClaimed(true);
    LanguageManager::SetLanguage("Spanish");
    const std::string name = PlayerName();
    ASSERT_TRUE(Await<bool>(GameCloud::Backup));
    EXPECT_EQ(Await<DateTime>(GameCloud::GetLastBackup).Date(), kStart.Date());

    SavePrefs::DeleteAll();
    SetTimeRemoveAds(kStart.AddDays(9));
    SetQuantityItem(ItemID::soldier, 0);
    ASSERT_TRUE(Await<bool>(GameCloud::Recover));

    EXPECT_EQ(Gem(), 120);
    EXPECT_EQ(std::tuple(StageSelected(), GetStarStage(2), GetStarStage(6), GetStarStage(7)),
              std::tuple(7, 3, 1, 0));
    EXPECT_EQ(GetLevelHero(HeroID::voka), 9);
    EXPECT_EQ(towersSelected(), std::vector{TowerID::cannon});
    EXPECT_EQ(heroesSelected(), std::vector{HeroID::andor});
    EXPECT_EQ(GetTimeLife(BoardID::boardBigSale), kStart);
    EXPECT_TRUE(quest.claimed());
    EXPECT_EQ(GetQuantityItem(ItemID::soldier), 3);
    EXPECT_EQ(QuestValue::countLogin(), 1);
    EXPECT_EQ(SavePrefs::GetString("PlayerName"), name);
    EXPECT_FALSE(NoAds());
    EXPECT_EQ(LanguageManager::language(), LanguageManager::LanguageAssets().LanguageDefault())
        << "the device's own choices are not part of a backup";
}

/// The ids of what the catalogue has of a kind.
template <class Id, class Entry>
std::vector<Id> IdsOf(const std::vector<const Entry*>& entries, Id Entry::*id) {
    std::vector<Id> ids;
    for (const Entry* entry : entries) ids.push_back(entry->*id);
    return ids;
}

/// The largest save a player can have: the whole campaign won with every star, every hero, tower and item
/// unlocked and at its top, every board bought, every battle pass level and quest claimed, every date and
/// line-up set, a reward popup open with one of everything, and the longest name. Every number is then
/// written as wide as a number can be, which no count reaches, so that no save is larger.
void SaveTheMost(DateTime now) {
    // The profile's input takes 20 characters; each of these takes the most bytes a character can.
    constexpr int kLongestName = 20;
    constexpr int kBattlePassLevels = 30;
    constexpr int kWheelSlots = 10;
    const DateTime later = now.AddDays(3650);
    std::string name;
    for (int character = 0; character < kLongestName; ++character) name += "\U0001F451";
    SetPlayerName(name);
    SetStageCurrent(StageMax());
    SetStageOld(StageMax());
    for (int stage = 1; stage <= StageMax(); ++stage) {
        SetStarStage(stage, kMaxStars);
        SetOldStarStage(stage, kMaxStars);
    }
    const auto heroes = IdsOf(ResourcesData::GetHeroDatabases(), &HeroDatabase::heroID);
    const auto towers = IdsOf(ResourcesData::GetTowerDatabases(), &TowerDatabase::towerID);
    const auto items = IdsOf(ResourcesData::GetItemDatabases(), &ItemDatabase::itemID);
    std::vector<Gift> gifts = {GemGift(),     CrystalGift(),    ExpGift(),
                               KeySpinGift(), LuckyGrassGift(), BattlePassPointGift()};
    for (const HeroID hero : heroes) {
        UnlockHero(hero);
        SetLevelHero(hero, kMaxHeroLevel);
        gifts.push_back(HeroGift(hero));
    }
    for (const TowerID tower : towers) {
        UnlockTower(tower);
        SetRankTower(tower, kMaxTowerRank);
        gifts.push_back(TowerGift(tower));
    }
    for (const ItemID item : items) gifts.push_back(ItemGift(item));
    SetHeroesSelected(heroes);
    SetTowersSelected(towers);
    SetItemsSelected(items);
    for (const TutorialID tutorial : AllMembers<TutorialID>()) ClearTutorial(tutorial);
    for (const BoardID board : AllMembers<BoardID>()) {
        SetBoughtBoard(board);
        SetDontShowAgain(board, true);
        SetTimeLife(board, later);
        SetTimePopBoard(board, later);
    }
    SetIsBattlePassElite(true);
    SetTimeBattlePass(later);
    for (int level = 1; level <= kBattlePassLevels; ++level) {
        SetBattlePassFreeClaimed(level, true);
        SetBattlePassEliteClaimed(level, true);
    }
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
        quest->SetClaimed(true);
        quest->SetClaimedByAds(true);
        SavedValues::SetDate(quest->dateTimeTargetKey(), later);
    }
    std::vector<int> won(kWheelSlots);
    std::iota(won.begin(), won.end(), 0);
    SetSpined(won);
    SetTimeResetSpin(later);
    SetTimeTargetVideoShop(later);
    SetTimeReward(later);
    SetTimeRemoveAds(later);
    SetTimeClaimDailyGift(later);
    PendingGifts::Keep(gifts);

    BackupStruct copied;
    copied.LoadData();
    for (const auto& [key, value] : copied.keysInt) SavePrefs::SetInt(key, std::numeric_limits<int>::max());
}

TEST_F(BackupTest, TheLargestSaveBacksUpAndComesBackWithRoomToSpare) {
    // It takes a fourteenth of what the cloud lets a body be, and a seventeenth of what it lets a value
    // take once parsed; a quarter leaves the catalogue room to grow before the bounds need a look.
    constexpr std::size_t kRoomToSpare = 4;
    SaveTheMost(kStart);
    BackupStruct saved;
    saved.LoadData();
    ASSERT_TRUE(Await<bool>(GameCloud::Backup));

    // The record as stored, with the time of the backup, which every later write of a member is checked as.
    const std::string record = Stored("Backup/anna");
    const std::size_t parsed = cloud::ParsedBytes(cloud::ParseValue(record));
    std::cout << fmt::format("The largest backup: {} bytes of text, {} once parsed ({:.1f} times)\n",
                             record.size(), parsed, static_cast<double>(parsed) / record.size());
    EXPECT_LE(record.size() * kRoomToSpare, cloud::kMaxBodyBytes);
    EXPECT_LE(parsed * kRoomToSpare, cloud::kMaxParsedBytes);
    const auto read = BackupStruct::FromJson(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), saved.ToJson()) << "a read of the record answers all of it";

    SavePrefs::DeleteAll();
    ASSERT_TRUE(Await<bool>(GameCloud::Recover));
    BackupStruct restored;
    restored.LoadData();
    // The restore grants the gifts of the open popup, which unlock again what was unlocked.
    saved.keysString.erase("PendingGifts");
    for (const HeroID hero : IdsOf(ResourcesData::GetHeroDatabases(), &HeroDatabase::heroID))
        saved.keysInt[Format("UnlockedHero{0}", hero)] = 1;
    for (const TowerID tower : IdsOf(ResourcesData::GetTowerDatabases(), &TowerDatabase::towerID))
        saved.keysInt[Format("UnlockedTower{0}", tower)] = 1;
    EXPECT_EQ(restored.ToJson(), saved.ToJson()) << "the whole backup comes back";
    EXPECT_EQ(Await<DateTime>(GameCloud::GetLastBackup).Date(), kStart.Date())
        << "and its time from inside it";
}

TEST_F(BackupTest, GiftsOwedByAnOpenRewardPopupAreRestoredWithItsClaim) {
    SetGem(100);
    PendingGifts::Keep({GemGift(30), HeroGift(HeroID::voka)});
    ASSERT_TRUE(Await<bool>(GameCloud::Backup));

    SavePrefs::DeleteAll();
    ASSERT_TRUE(Await<bool>(GameCloud::Recover));
    EXPECT_EQ(Gem(), 130);
    EXPECT_TRUE(IsUnlockedHero(HeroID::voka));
    EXPECT_TRUE(PendingGifts::Kept().empty());
}

TEST_F(BackupTest, AnUnusableRecordLeavesTheSaveAlone) {
    SetGem(50);
    for (const char* record :
         {"null", R"({"LastBackup":"2025-01-01T00:00:00Z"})", R"({"keysInt":{"Gem":"x"}})", "7"}) {
        Store("Backup/", "anna", record);
        EXPECT_FALSE(Await<bool>(GameCloud::Recover)) << record;
        EXPECT_EQ(Gem(), 50);
    }
}

TEST_F(BackupTest, NoKeyOfARecordOverwritesAnother) {
    // A number is stored under its scrambled key, a text under its own: "U3RhZ2VDdXJyZW50" and "R2Vt" are
    // where StageCurrent and Gem lie.
    struct Case {
        const char* record;
        const char* leftOut;
    };
    for (const auto& [record, leftOut] : {
             Case{R"({"keysInt":{"Gem":120,"StageCurrent":5},"keysFloat":{},)"
                  R"("keysString":{"U3RhZ2VDdXJyZW50":"[0,2]"}})",
                  "U3RhZ2VDdXJyZW50"},
             Case{R"({"keysInt":{"Gem":120,"StageCurrent":5},"keysString":{"R2Vt":"7"}})", "R2Vt"},
             Case{R"({"keysInt":{"Gem":120,"StageCurrent":5},"keysFloat":{"StageCurrent":2.5}})",
                  "StageCurrent"},
         }) {
        Store("Backup/", "anna", record);
        Log::SetLevel(Log::Level::warning);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Await<bool>(GameCloud::Recover)) << record;
        Log::SetLevel(Log::Level::error);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("warning"), HasSubstr(leftOut)));
        EXPECT_EQ(std::pair(StageCurrent(), Gem()), std::pair(5, 120)) << record;
    }
}

TEST_F(BackupTest, AFailedBackupLeavesNoTime) {
    SetPlayerName(std::string(cloud::kMaxBodyBytes, 'x'));
    EXPECT_FALSE(Await<bool>(GameCloud::Backup));
    EXPECT_TRUE(Await<DateTime>(GameCloud::GetLastBackup).IsZero());
}

TEST_F(BackupTest, TheAutomaticOneWaitsForTheLastChangeInAnyScene) {
    AutoBackup::CreateInstance();
    Step();
    SetGem(1);
    Wait(6);
    EXPECT_EQ(Stored("Backup/anna"), "null");

    SetAutoBackup(true);
    ChangeScene();
    for (const int gems : {2, 3, 4}) {
        SetGem(gems);
        Wait(4);
    }
    EXPECT_EQ(Stored("Backup/anna"), "null");
    Wait(1.1f);
    EXPECT_EQ(Stored("Backup/anna/keysInt/Gem"), "4");
}

}  // namespace
}  // namespace hk
