/*
 * Tests the catalogue of heroes, towers, items, talents, maps and enemy scripts from two sides.
 * Some tests go through the game's own entries, to see that texts, scripts, unlocks, prices and
 * growth fit together; others feed small JSON rows to the same readers, to see what is accepted
 * and how a refusal is worded. Levels, ranks, stage and game mode are stored settings that later
 * lines of a test build on, so the order of the statements matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/data.h"
#include "engine/scene/template.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/language_manager.h"
#include "support/game_test.h"

namespace hk {
namespace {

using namespace ResourcesData;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::Not;

/// Stands in for the poison tower's own levels: each adds a hundredth to the poison's share.
struct PolluteLevels final : Component, ITowerLevels {
    std::unique_ptr<BaseData> CaculateData(int level) const override {
        // Works on a copy, so the catalogue's own record keeps its share whatever level is asked
        // for.
        auto stats = GetTowerDatabase(TowerID::pollute)->Stats<PolluteData>();
        stats.ratioDamageWithMaxHp = 0.01f * static_cast<float>(level);
        return stats.CloneData();
    }
};

class CatalogueTest : public GameTest {
protected:
    CatalogueTest() {
        Templates::Add("Tower_pollute", [](Object& tower) { tower.Add<PolluteLevels>(); });
    }

    template <class Entry>
    static Entry Parse(std::string_view json) {
        // The entry is filled inside the callback and outlives the parsed data. A refusal leaves
        // as an exception, carrying the file name given here, which the tests look for.
        Entry entry;
        ParseData(json, "rows.json", [&](const Data& data) { Read(data, entry); });
        return entry;
    }
};

// The texts come out in the language set at the time of the call, so they have to be collected
// anew after each change of language.
std::vector<std::string> AllCatalogueTexts() {
    std::vector<std::string> texts;
    for (const HeroDatabase* hero : GetHeroDatabases()) {
        texts.insert(texts.end(), {hero->heroDescribe(), hero->mainSkillName(), hero->mainSkillDescribe()});
        // Hero perks are numbered from 1 up to and including the count, while the tower perks
        // below start from 0.
        for (int i = 1; i <= HeroDatabase::kIntrinsicCount; ++i)
            texts.push_back(hero->GetIntrinsicDescribe(i));
    }
    for (const TowerDatabase* tower : GetTowerDatabases()) {
        texts.push_back(tower->towerName());
        for (int i = 0; i < TowerDatabase::kIntrinsicCount; ++i)
            texts.push_back(tower->GetIntrinsicDescribe(i, 1));
    }
    for (const auto* item : GetItemDatabases())
        texts.insert(texts.end(), {item->itemName(), item->describe()});
    for (const auto* talent : GetTalentDatabases())
        texts.insert(texts.end(), {talent->talentName(), talent->talentDescribe()});
    for (const MapDatabase* map : GetMapDatabases()) texts.push_back(map->mapName());
    return texts;
}

TEST_F(CatalogueTest, EveryEntryHasFilledInTextsInEveryLanguage) {
    for (const std::string& language : LanguageManager::LanguageAssets().languages()) {
        LanguageManager::SetLanguage(language);
        // "Have no key" marks a text that the language lacks, and a remaining brace marks a
        // placeholder that got no value.
        EXPECT_THAT(AllCatalogueTexts(), Each(AllOf(Not(HasSubstr("Have no key")), Not(HasSubstr("{")))));
    }
}

TEST_F(CatalogueTest, EveryStageHasItsScriptsAndTheyNameKnownEnemies) {
    std::vector<const DataSpawnEnemy*> scripts{GetDataSpawnEnemyTournament()};
    for (int stage = 1; stage <= GameDatas::StageMax(); ++stage) {
        for (const GameLevel level : AllMembers<GameLevel>())
            scripts.push_back(GetDataSpawnEnemy(stage, level));
    }
    for (const DataSpawnEnemy* script : scripts) {
        // ASSERT rather than EXPECT, because the loop below would follow a null script.
        ASSERT_TRUE(script);
        for (const auto& wave : script->waves) {
            for (const auto& group : wave.groups) EXPECT_TRUE(GetEnemyDatabase(group.enemyID));
        }
    }
    EXPECT_FALSE(GetDataSpawnEnemy(GameDatas::StageMax() + 1, GameLevel::normal));
}

TEST_F(CatalogueTest, BadRowsAreRefusedByFileAndKeyAndUnbuiltUnitsAreComingSoon) {
    EXPECT_THAT([] { Parse<DataSpawnEnemy>(R"([[{"enemyID": "enemy99"}]])"); },
                testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("rows.json"), HasSubstr("enemyID"))));
    // This is one wave with no groups in it, which is refused like a bad value.
    EXPECT_THROW(Parse<DataSpawnEnemy>("[[]]"), AssetError);
    EXPECT_THAT(
        [] { Parse<std::unique_ptr<TalentDatabase>>(R"({"talentID": "item_bomb", "itemID": "none"})"); },
        testing::ThrowsMessage<AssetError>(HasSubstr("itemID")));
    // A row without any stats is still read, and the hero then reports that it is coming soon. The
    // tower below does the same.
    EXPECT_TRUE(
        Parse<std::unique_ptr<HeroDatabase>>(R"({"heroID": "hero7", "heroName": "?", "priceUnlock": 0})")
            ->commingSoon());
    EXPECT_TRUE(
        Parse<std::unique_ptr<TowerDatabase>>(R"({"towerID": "tower10", "priceUnlock": 0})")->commingSoon());
}

TEST_F(CatalogueTest, TalentsAreRefusedWhereAPoolHasTooLittleWeightForADeal) {
    const auto check = [](std::string_view weights) {
        ParseData(weights, "talents.json", [](const Data& rows) {
            // Owns the talents while CheckPools sees plain pointers to them. The pointers stay
            // good as this vector grows, since only the unique_ptrs move. Both lists keep the
            // order of the rows, so that a refusal can name the row by its index.
            std::vector<std::unique_ptr<TalentDatabase>> owned;
            std::vector<const TalentDatabase*> talents;
            for (const Data& row : rows.Items())
                talents.push_back(owned.emplace_back(row.As<std::unique_ptr<TalentDatabase>>()).get());
            CheckPools(rows, talents);
        });
    };
    const auto row = [](std::string_view id, bool isTower, int weight) {
        // The doubled braces are how fmt writes a single one; the plain pairs take the values.
        return fmt::format(R"({{"talentID": "{}", "isTower": {}, "percentageSpawn": {}, "rateCrital": 3}})",
                           id, isTower, weight);
    };
    const std::string tower1 = row("incease_rate_crital_tower", true, 100);
    const std::string tower2 = row("incease_rate_crital_tower", true, 1);
    const std::string hero1 = row("incease_rate_crital_hero", false, 100);
    const std::string hero2 = row("incease_rate_crital_hero", false, 30);
    // Towers and heroes form separate pools, and rows of the two may alternate. Two talents with a
    // weight are enough for a pool, even if one weighs 100 and the other 1.
    EXPECT_NO_THROW(check(fmt::format("[{}, {}, {}, {}]", tower1, hero1, tower2, hero2)));

    const auto refusal = [](std::string_view where) {
        return testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("talents.json"), HasSubstr(where)));
    };
    const std::string weightlessTower = row("incease_rate_crital_tower", true, 0);
    const std::string weightlessHero = row("incease_rate_crital_hero", false, 0);
    // The tower pool has weights 100 and 0, so just one talent could be dealt. The row to blame is
    // counted from 0 through the whole list, not within its pool.
    EXPECT_THAT([&] { check(fmt::format("[{}, {}, {}, {}]", tower1, weightlessTower, hero1, hero2)); },
                refusal("[1].percentageSpawn"));
    EXPECT_THAT(
        [&] {
            // The hero pool has weights 0, 100 and 0. The first weightless row is named, which is
            // 2 and not 4.
            check(fmt::format("[{}, {}, {}, {}, {}]", tower1, tower2, weightlessHero, hero1, weightlessHero));
        },
        refusal("[2].percentageSpawn"));
    // The tower pool has a single row, and that row has a weight, so there is none to blame. The
    // message names the pool by its condition instead.
    EXPECT_THAT([&] { check(fmt::format("[{}, {}, {}]", tower1, hero1, hero2)); },
                refusal("isTower is true"));
    // A negative weight is refused at its own row.
    EXPECT_THAT([&] { check(fmt::format("[{}, {}]", row("incease_rate_crital_tower", true, -5), tower1)); },
                refusal("[0].percentageSpawn"));
}

TEST_F(CatalogueTest, ANewPlayerOwnsTheirLineUpsAndStagesUnlockMore) {
    for (const HeroID id : GameDatas::heroesSelected()) EXPECT_TRUE(GetHeroDatabase(id)->unlocked());
    for (const TowerID id : GameDatas::towersSelected()) EXPECT_TRUE(GetTowerDatabase(id)->unlocked());
    EXPECT_FALSE(GetHeroDatabase(HeroID::farios)->unlocked());
    // The stage only rises in this test: 2 is enough for farios, 5 for the wizard, and voka stays
    // locked even then.
    GameDatas::SetStageCurrent(2);
    EXPECT_TRUE(GetHeroDatabase(HeroID::farios)->unlocked());
    GameDatas::SetStageCurrent(5);
    EXPECT_TRUE(GetTowerDatabase(TowerID::wizard)->unlocked());
    EXPECT_FALSE(GetHeroDatabase(HeroID::voka)->unlocked());
}

TEST_F(CatalogueTest, HeroesGrowWithTheirLevel) {
    const HeroDatabase& arine = *GetHeroDatabase(HeroID::arine);
    const auto& base = arine.record().As<ArineData>();
    // Asks for the values at level 30 without raising the hero to it. Growth follows the level
    // passed in, so a base maxHp of 100 would become 535.
    const auto top = arine.GetData(30)->As<ArineData>();
    EXPECT_FLOAT_EQ(top.maxHp, base.maxHp * 5.35f);
    EXPECT_FLOAT_EQ(top.damageMainSkill, base.damageMainSkill * 5.35f);
    EXPECT_EQ(top.timeReborn, base.timeReborn) << "the perk follows her own level, not the one asked for";

    // From here on the hero's own level is 29, which sets the price and unlocks perk 2 but not yet
    // perk 3.
    arine.SetLevel(29);
    EXPECT_EQ(arine.priceUpgrade(), 64'780);
    EXPECT_TRUE(arine.IsUnlockIntrinsic(2) && !arine.IsUnlockIntrinsic(3));

    // The level set is still 29, but in a legend tournament the price rises from 64,780 to 66,780
    // and perk 3 shortens the rebirth. The mode is global, so it also applies to xRay below, whose
    // level the test never touches.
    GameSetup::gameMode = GameMode::tournament;
    GameTournamentSetup::tournamentType = TournamentType::legend;
    EXPECT_EQ(arine.priceUpgrade(), 66'780);
    EXPECT_EQ(arine.GetData()->timeReborn, base.timeReborn - base.timeRebornReduceIntrinsic3);
    const HeroDatabase& xRay = *GetHeroDatabase(HeroID::xRay);
    EXPECT_EQ(xRay.Stats<XRayData>().timeMainSkill, xRay.record().As<XRayData>().timeMainSkill + 14.5f);
}

TEST_F(CatalogueTest, TowersGrowWithTheirRank) {
    const TowerDatabase& dynamite = *GetTowerDatabase(TowerID::dynamite);
    const auto& base = dynamite.record().As<DynamiteData>();
    dynamite.SetRank(3);
    // Growth and perk multiply: a base damage of 100 becomes 130 by rank and is then scaled by the
    // perk's ratio. The range stays at its base until rank 6 brings in the other perk.
    EXPECT_FLOAT_EQ(dynamite.GetData()->damage, base.damage * 1.3f * base.ratioDamageIntrinsic2);
    EXPECT_EQ(dynamite.GetData()->range, base.range);
    dynamite.SetRank(6);
    EXPECT_EQ(dynamite.GetData()->range, base.range * base.ratioRangeIntrinsic4);
    // A price of 0 goes with the highest rank, where no upgrade is left.
    EXPECT_EQ(dynamite.priceUpgrade(), 0);

    EXPECT_EQ(GetTowerDatabase(TowerID::archer)->GetPrice(20), 830);
    // PolluteLevels turns level 7 into a share of 0.07, which the text shows as 7, so the number
    // must have come through the tower's template.
    EXPECT_THAT(GetTowerDatabase(TowerID::pollute)->GetIntrinsicDescribe(4, 7),
                HasSubstr("<color=#FF7800>7</color>"));
}

TEST_F(CatalogueTest, TheBarracksShowsItsSoldiersAndGetsCheaperAtTheTop) {
    // The cast to a reference throws if the entry is of another type, so the test cannot go on
    // with the wrong tower.
    const auto& barracks = dynamic_cast<const TrooperDatabase&>(*GetTowerDatabase(TowerID::trooper));
    const auto perks = barracks.Stats<TrooperData>();
    barracks.SetRank(5);
    const auto soldier = barracks.GetDataDisplay();
    // The perk is a percentage on top of the growth by rank: with a base of 100 and a perk of 20,
    // the soldier has 100 * 2.2 * 1.2 = 264.
    EXPECT_FLOAT_EQ(soldier->maxHp,
                    barracks.soldierBaseData.maxHp * 2.2f * (100.0f + perks.percentageHpIntrinsic2) / 100);
    EXPECT_LT(soldier->timeAttack, barracks.soldierBaseData.timeAttack);
    EXPECT_EQ(barracks.priceBuild(), 180);
    barracks.SetRank(6);
    // 1.8 is a hundredth of the 180 above, so a perk of 10 percent would give 162. The tolerance
    // of 1 leaves room for rounding to a whole price.
    EXPECT_NEAR(barracks.priceBuild(), 1.8 * (100 - perks.percentagePriceSaleIntrinsic5), 1);
}

TEST_F(CatalogueTest, CopiesOfATalentAddUpOnlyTheirFirstValue) {
    // Adds the same talent twice to one set of values, as if the player held two copies.
    const auto twice = [](std::string_view row) {
        const auto talent = Parse<std::unique_ptr<TalentDatabase>>(row);
        TalentValues values;
        talent->AddValues(values);
        talent->AddValues(values);
        return values;
    };
    EXPECT_THAT(twice(R"({"talentID": "incease_rate_crital_hero", "isTower": false, "rateCrital": 2})"),
                ElementsAre(4));
    // The rate adds up to 2 + 2 = 4, while the gold and the count stay at 100 and 1 rather than
    // doubling.
    EXPECT_THAT(twice(R"({"talentID": "incease_rate_drop_gold_kill_enemies_tower", "isTower": true,
                          "rateDrop": 2, "goldDrop": 100, "countGoldDrop": 1})"),
                ElementsAre(4, 100, 1));
    // A talent that gives an item has no values to add, so the list stays empty after both calls.
    EXPECT_THAT(twice(R"({"talentID": "item_bomb", "isTower": true, "itemID": "bomb"})"), ElementsAre());
}

TEST_F(CatalogueTest, OnlyHellFireLightsUpTargetsAndOnlyActiveOnes) {
    struct Target final : Component, IHellFire {
        void HellFire(float) override {}
        bool CanHellFire() const override { return true; }
        void HellFireHighlight(bool value) override { lit = value; }
        bool lit = false;
    };
    const auto& shown = Spawn<Target>();
    const auto& pooled = Spawn<Target>();
    // Switched off like an object waiting in a pool; it must be passed over although it could take
    // hellfire.
    pooled.object().SetActive(false);

    GetItemDatabase(ItemID::bomb)->OnItemSelected(true);
    EXPECT_FALSE(shown.lit);
    GetItemDatabase(ItemID::hellFire)->OnItemSelected(true);
    EXPECT_TRUE(shown.lit && !pooled.lit);
    // The premium item puts out the light that the ordinary one lit, so the two share one
    // highlight.
    GetItemDatabase(ItemID::hellFirePremium)->OnItemSelected(false);
    EXPECT_FALSE(shown.lit);
}

}  // namespace
}  // namespace hk
