#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "game/foundation/catalogue/quest_data.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/rewards/pending_gifts.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/text/language_manager.h"
#include "game/online/backup/auto_backup.h"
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
