/*
 * Drives whole battles through the controller and checks pausing, results and resuming. The first
 * result given to EndGame settles gems, stars and quest counters, and later ones change nothing. A
 * snapshot goes from the running battle through MapSave::Save and Load into MapSave::current,
 * which the next battle scene reads as it starts. Much of this state is static and outlasts a
 * scene change, so the tests read it before and after one.
 */
#include "game/battle/state/battle_controller.h"

#include "game/battle/state/battle_data.h"
#include "game/battle/state/map_save.h"
#include "game/battle/state/victory_reward.h"
#include "game/battle/talents/talent.h"
#include "game/battle/talents/talent_board.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/state/save_prefs.h"
#include "support/battle_test.h"

namespace hk {
namespace {

class BattleControllerTest : public BattleTest {
protected:
    // MapSave::current is static, so a snapshot left by one test would otherwise be resumed by the
    // next one's battle.
    ~BattleControllerTest() override { MapSave::current.reset(); }

    static GamePlay_Controller& controller() { return *GamePlay_Controller::Instance; }

    /// Ends a new battle in its last wave, leaves as soon as the result is up, and returns the gems gained.
    int Finish(GameLevel level, bool victory) {
        const int gems = GameDatas::Gem();
        GameSetup::gameLevel = level;
        EnterBattle();
        // GemsFor counts every wave as reached, so the battle has to end in its last wave for the
        // two sums to match.
        GamePlay_Data::SetWave(GamePlay_Data::MaxWave());
        controller().EndGame(victory);
        // The opposite result follows at once; if it counted, the stars, streak and defeat count
        // checked by the caller would be off.
        controller().EndGame(!victory);
        Wait(2.1f);
        ChangeScene();
        return GameDatas::Gem() - gems;
    }

    static int GemsFor(GameLevel level, bool playAgain) {
        const auto waves = static_cast<int>(ResourcesData::GetDataSpawnEnemy(2, level)->waves.size());
        return VictoryRewardCaculator::GetReward(2, level, waves, waves, playAgain).gem;
    }
};

TEST_F(BattleControllerTest, TheBattleStaysPausedUntilItsLastBoardHasClosed) {
    controller().OpenBoard(BoardSelectTalent::kName);
    GameNotice::OpenBoardShop();
    controller().CloseBoard("BoardShop");
    EXPECT_EQ(Time::scale(), 0);
    // One of two boards was still open after the first close, so only this second close may set
    // the time scale back to 1.
    Board_UIs::Instance->CloseBoard(BoardSelectTalent::kName);
    EXPECT_EQ(Time::scale(), 1);

    GamePlay_Data::SetHealthy(-2);
    // Health of -2 has already ended the battle, so this later value must be ignored.
    GamePlay_Data::SetHealthy(5);
    EXPECT_EQ(GamePlay_Data::Healthy(), -2);
    Wait(2.1f);
    controller().CloseBoard("BoardDefeat");
    EXPECT_EQ(Time::scale(), 0) << "it is over";
}

TEST_F(BattleControllerTest, OnlyANewStarPaysInFullAndTheFirstResultStands) {
    using enum GameLevel;
    GameDatas::SetStageCurrent(2);
    EXPECT_EQ(Finish(hard, true), GemsFor(hard, false));
    EXPECT_EQ(GameDatas::StageCurrent(), 3);
    // The hard win already gave stage 2 its two stars, so this win adds none and pays the replay
    // rate, yet still extends the streak to two.
    EXPECT_EQ(Finish(normal, true), GemsFor(normal, true));
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 2);
    // A defeat earns no star, so it too pays the replay rate; it also sets the streak back to
    // zero.
    EXPECT_EQ(Finish(veryHard, false), GemsFor(veryHard, true));

    EXPECT_EQ(GameDatas::GetStarStage(2), 2);
    EXPECT_EQ(QuestValue::countEarnNewStar(), 2);
    EXPECT_EQ(QuestValue::countStageWin(), 2);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 0);
    EXPECT_EQ(GameDatas::CountLose(), 1);
}

TEST_F(BattleControllerTest, ASnapshotResumesItsWaveWithTheTowersThatTheMapHasRoomFor) {
    Wait(2);
    TowerPoint& point = *TowerPointManager::GetTowerPoints().back();
    const std::string pointName = point.object().name();
    point.Build(*ResourcesData::GetTowerDatabase(TowerID::trooper));
    point.data()->SetLevel(7);
    GamePlay_Data::SetWave(3);
    GamePlay_Data::SetGold(55);
    GamePlay_Data::SetHealthy(4);
    MapSave::Save();
    MapSave::Load();
    // This entry names a point that the map lacks and stands first, so restoring must pass over it
    // and still reach the trooper behind it.
    MapSave::current->towers.insert(MapSave::current->towers.begin(), {TowerID::archer, "Nowhere", 2});
    // No talent has this ID, so it must be dropped on resuming, which leaves the talent list
    // empty.
    MapSave::current->talents = {static_cast<TalentID>(99)};

    ChangeScene(BuildBattleScene);
    Wait(2);
    Board_UIs::Instance->CloseBoard();
    EXPECT_EQ(TowerPointManager::GetTowerPoint(pointName)->data()->Level(), 7);
    EXPECT_EQ(GamePlay_Data::Gold(), 55);
    EXPECT_EQ(GamePlay_Data::Healthy(), 4);
    EXPECT_EQ(GamePlay_Data::Wave(), 3);
    EXPECT_GT(GamePlay_Data::CountEnemies(), 0) << "only the first wave waits for a call";
    EXPECT_TRUE(Talent::talentIDs().empty());

    // The end of the battle must clear the snapshot both in memory and in the saved preferences,
    // or a finished battle could be resumed.
    controller().EndGame(false);
    EXPECT_FALSE(MapSave::current);
    EXPECT_EQ(SavePrefs::GetString("MapSave"), "");
}

}  // namespace
}  // namespace hk
