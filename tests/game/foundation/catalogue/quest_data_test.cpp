/*
 * Brings the save to the state of a finished game, then walks the quest catalogue to see which
 * quests can be claimed. The first test claims as it goes, the second sets off a new day and looks
 * at what is left. Both rely on the shared save, so the helper has to run before the walk.
 */
#include "game/foundation/catalogue/quest_data.h"

#include <set>

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/quest_value.h"
#include "support/game_test.h"

namespace hk {
namespace {

using QuestCatalogue = GameTest;

/// All that lasts is won, and every counter is as high as play can take it.
void FinishTheGame() {
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        if (!hero->commingSoon()) hero->Unlock();
    }
    for (const TowerDatabase* tower : ResourcesData::GetTowerDatabases()) {
        if (!tower->commingSoon()) tower->Unlock();
    }
    for (int stage = 1; stage <= GameDatas::StageMax(); ++stage)
        GameDatas::SetStarStage(stage, GameDatas::kMaxStars);

    using namespace QuestValue;
    // Stars are finite, so their counter gets the exact total that the loop above hands out, not a
    // large round number like the others.
    countEarnNewStar.Set(GameDatas::StageMax() * GameDatas::kMaxStars);
    for (const QuestCounter& counter : {countStageWin, countWinContinuousStage, countKillEnemies,
                                        countEarnCrystalQuest, countUseCrystal, countUseItem}) {
        counter.Set(100'000);
    }
}

TEST_F(QuestCatalogue, EveryQuestCanBeClaimedUnderItsOwnName) {
    FinishTheGame();
    std::set<std::string> names;
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
        EXPECT_TRUE(names.insert(quest->name).second) << quest->name;
        EXPECT_TRUE(quest->canClaim()) << quest->name;
        // Claiming inside the loop shows up quests that share a claimed mark: the later one could
        // no longer be claimed on its turn.
        quest->SetClaimed(true);
    }
}

TEST_F(QuestCatalogue, ANewDayTakesNoProgressFromALastingQuest) {
    FinishTheGame();
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
        // An unreadable date counts as long past.
        SavePrefs::SetString(quest->dateTimeTargetKey(), "damaged");
        quest->CheckQuest();
    }
    // A second loop, so a reset that spills over into another quest is seen whatever their order.
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
        // "Login" is the one daily quest that can be claimed again right after the reset.
        EXPECT_EQ(quest->canClaim(), quest->questType != QuestType::daily || quest->name == "Login")
            << quest->name;
    }
}

}  // namespace
}  // namespace hk
