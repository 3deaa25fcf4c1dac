/*
 * Checks the player's saved state through its getters and setters, which rest on the SavePrefs
 * store, so a test can also put raw values under a key and see how they are read. Raising a level
 * or stage also posts events or moves related values, and the tests read these effects back.
 * Restart loads the state anew, with the clock moved on if asked.
 */
#include "game/foundation/state/game_datas.h"

#include <gmock/gmock.h>

#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/quest_value.h"
#include "support/game_test.h"

namespace hk {
namespace {

using namespace GameDatas;
using testing::ElementsAre;

class GameDatasTest : public GameTest {
protected:
    /// From now on, collects the payloads of an event in `payloads`.
    void Record(EventID eventID) {
        EventDispatcher::AddEvent(eventID, scene(),
                                  [this](const EventPayload& payload) { payloads.push_back(payload); });
    }

    std::vector<EventPayload> payloads;
};

TEST_F(GameDatasTest, ExperienceTurnsIntoLevelsWithOneEvent) {
    struct Case {
        int experience, level, left;
    };
    // A level is gained only when the experience exceeds its cost: 2500 stays at level 1, 2501
    // leaves 1, and 7600 pays 2500 and then 5000, leaving 100 at level 3.
    for (const Case& each : {Case{2500, 1, 2500}, {2501, 2, 1}, {7600, 3, 100}}) {
        SetVipCurrent(1);
        SetPlayerExpCurrent(each.experience);
        EXPECT_EQ(VipCurrent(), each.level);
        EXPECT_EQ(PlayerExpCurrent(), each.left);
    }
    // Recording starts after the loop, whose own level-ups would otherwise be counted.
    Record(EventID::VipChanged);
    SetPlayerExpCurrent(50'000);
    EXPECT_EQ(payloads.size(), 1);
}

TEST_F(GameDatasTest, TutorialCreditIsSpentFirstAndCountsForNoQuest) {
    struct Case {
        int balance, stored, credit, earned, used;
    };
    // Each case starts from a balance of 60: 10 stored and 50 of credit. Going to 0 takes the 50
    // of credit first, so only the stored 10 count as used; going to 70 adds 10 to the store and
    // leaves the credit alone.
    for (const Case& each :
         {Case{10, 10, 0, 0, 0}, {30, 10, 20, 0, 0}, {0, 0, 0, 0, 10}, {70, 20, 50, 10, 0}}) {
        SCOPED_TRACE(each.balance);
        SavePrefs::DeleteAll();
        SavePrefs::SetInt("Crystal", 10);
        crystalCache = 50;
        SetCrystal(each.balance);
        EXPECT_EQ(Crystal(), each.balance);
        EXPECT_EQ(SavePrefs::GetInt("Crystal"), each.stored);
        EXPECT_EQ(crystalCache, each.credit);
        EXPECT_EQ(QuestValue::countEarnCrystalQuest(), each.earned);
        EXPECT_EQ(QuestValue::countUseCrystal(), each.used);
    }
}

TEST_F(GameDatasTest, AdvancingTakesTheSelectionAlongOnlyFromTheNewestStage) {
    SetStageCurrent(5);
    SetWaveClearCurrent(9);
    // Stage 5 was the newest and selected, so the selection moves on with it, the wave goes back
    // to 1 and stage 5 gets a star for being passed.
    SetStageCurrent(6);
    EXPECT_EQ(StageSelected(), 6);
    EXPECT_EQ(WaveClearCurrent(), 1);
    EXPECT_EQ(GetStarStage(5), 1);
    EXPECT_EQ(GetStarStage(6), 0);

    SetStageSelected(3);
    SetStageCurrent(StageMax());
    EXPECT_EQ(StageSelected(), 3);
    EXPECT_FALSE(IsStagePassed(StageMax()));
    // The last stage has no successor, so a value one past it marks it as passed, while
    // StageCurrent still answers the last.
    SetStageCurrent(StageMax() + 1);
    EXPECT_EQ(StageCurrent(), StageMax());
    EXPECT_TRUE(IsStagePassed(StageMax()));
}

TEST_F(GameDatasTest, LineUpsAreEditedAndSavedAsNumbers) {
    AddHeroSelected(HeroID::voka);
    ReplaceHeroSelected(HeroID::arine, 1);
    RemoveTowerSelected(TowerID::freeze);
    RemoveTowerSelected(TowerID::trap);
    Restart();
    EXPECT_EQ(SavePrefs::GetString("HeroSelectedList"), "[0,4]");
    EXPECT_THAT(towersSelected(), ElementsAre(TowerID::archer, TowerID::cannon, TowerID::trooper));

    GameSetup::heroesUsedLegendTournament = {HeroID::xRay};
    GameSetup::gameMode = GameMode::tournament;
    EXPECT_THAT(GameSetup::heroesSelected(), ElementsAre(HeroID::andor, HeroID::arine));
    GameTournamentSetup::tournamentType = TournamentType::legend;
    EXPECT_THAT(GameSetup::heroesSelected(), ElementsAre(HeroID::xRay));
}

TEST_F(GameDatasTest, AHostileSaveReadsAsSomethingPlayable) {
    SavePrefs::SetInt("LevelHeroandor", 999);
    SavePrefs::SetInt("RankTowerarcher", -2);
    SavePrefs::SetInt("StageCurrent", 0);
    SavePrefs::SetInt("StarStage1", 12);
    // Numbers that name no hero or tower are dropped, and a hero line-up left empty falls back to
    // andor.
    SavePrefs::SetString("HeroSelectedList", "[11,-1]");
    SavePrefs::SetString("TowersSelected", "[9,3,77]");
    EXPECT_EQ(GetLevelHero(HeroID::andor), 30);
    EXPECT_EQ(GetRankTower(TowerID::archer), 1);
    EXPECT_EQ(StageCurrent(), 1);
    EXPECT_EQ(GetStarStage(1), 3);
    EXPECT_THAT(heroesSelected(), ElementsAre(HeroID::andor));
    EXPECT_THAT(towersSelected(), ElementsAre(TowerID::wizard));
}

TEST_F(GameDatasTest, AMadeUpBalanceNeitherOverflowsNorLeavesADebt) {
    SavePrefs::SetFloat("Crystal", 1e30f);
    SavePrefs::SetInt("Gem", -500);
    GameDatas::SetCrystal(GameDatas::Crystal() + 30);
    GameDatas::SetGem(GameDatas::Gem() + 30);
    EXPECT_GT(GameDatas::Crystal(), 0);
    EXPECT_EQ(GameDatas::Gem(), 30);
}

TEST_F(GameDatasTest, BeginnersLuckWearsOffRollByRoll) {
    std::map<float, int> rolls;
    // Asking with false uses up no roll: the 110 calls with true alone fill the tally, 5 + 15 + 80
    // + 10.
    for (int i = 0; i < 110; ++i) {
        EXPECT_EQ(GetRateAdditionTalent("TowerAttack", false), 0);
        ++rolls[GetRateAdditionTalent("TowerAttack", true)];
    }
    EXPECT_EQ(rolls, (std::map<float, int>{{70, 5}, {20, 15}, {5, 80}, {0, 10}}));
    EXPECT_EQ(GetRateAdditionTalent("HeroAttack", true), 70);
}

TEST_F(GameDatasTest, PassPointsTurnIntoLevelsWithAnEventEach) {
    Record(EventID::BattlePassLevelChanged);
    SetBattlePassPoint(150);
    EXPECT_EQ(BattlePassLevel(), 1);
    // 400 points pay for two levels, 350 together, and leave 50.
    SetBattlePassPoint(400);
    EXPECT_EQ(battlePassPoint(), 50);
    EXPECT_THAT(payloads, ElementsAre(EventPayload{2}, EventPayload{3}));
}

TEST_F(GameDatasTest, AStartAfterTheSeasonsEndBeginsANewOne) {
    EXPECT_EQ(timeBattlePass(), kStart.AddDays(30));
    SetBattlePassLevel(4);
    SetIsBattlePassElite(true);
    SetBattlePassFreeClaimed(4, true);
    SetBattlePassEliteClaimed(1, true);

    Restart(TimeSpan::FromDays(29));
    EXPECT_EQ(BattlePassLevel(), 4);
    // Day 31 is past the end on day 30, and the new season runs 30 days from now, not from the old
    // end: 31 + 30 = 61.
    Restart(TimeSpan::FromDays(2));
    EXPECT_EQ(timeBattlePass(), kStart.AddDays(61));
    EXPECT_EQ(BattlePassLevel(), 1);
    EXPECT_FALSE(IsBattlePassElite() || GetBattlePassFreeClaimed(4) || GetBattlePassEliteClaimed(1));
}

TEST_F(GameDatasTest, AdsComeBackWhenTheirBreakEnds) {
    SetTimeRemoveAds(kStart.AddMinutes(1));
    EXPECT_TRUE(NoAds());
    services().clock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(NoAds());
}

}  // namespace
}  // namespace hk
