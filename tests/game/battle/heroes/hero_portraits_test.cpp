/*
 * Follows the first hero's portrait through charges, orders, death and return, and through a
 * battle rebuilt from a snapshot. The portrait hands out draggable objects for moving the hero and
 * for his skill, and a null object means that the order is refused. Time and wave changes drive
 * the reloads.
 */
#include "game/battle/heroes/hero_portraits.h"

#include "game/battle/state/battle_data.h"
#include "game/battle/state/map_save.h"
#include "game/battle/talents/talent.h"
#include "game/combat/heroes/hero.h"
#include "support/battle_test.h"

namespace hk {
namespace {

class HeroPortraitsTest : public BattleTest {
protected:
    // The snapshot is static and would otherwise be there for the next test's battle.
    ~HeroPortraitsTest() override { MapSave::current.reset(); }

    static HeroUIItem& portrait() { return *HeroSpawner::Instance->GetHeroItem(0); }
    static HeroUISkill& skill() { return portrait().skillItem(); }
    static Hero_Data& hero() { return portrait().hero()->Require<Hero_Data>(); }
};

TEST_F(HeroPortraitsTest, ChargesRefillOneByOneAndANewWaveOnlyCompletesAReloadUnderWay) {
    EXPECT_EQ(skill().CountActivate(), 1);
    skill().SetCountActivate(99);
    EXPECT_EQ(skill().CountActivate(), skill().max());
    // With all charges present there is nothing to reload. If this wait or wave 2 were credited
    // all the same, the skill would be ready too early further down.
    Wait(skill().timeReload() + 1);

    GamePlay_Data::SetWave(2);
    Step(2);
    skill().SetCountActivate(0);
    Wait(skill().timeReload() - 1);
    EXPECT_EQ(skill().CreateObject(), nullptr);
    GamePlay_Data::SetWave(3);
    // The reload still had about a second to run, so this charge comes from the new wave.
    Step(2);
    EXPECT_EQ(skill().CountActivate(), 1);
}

TEST_F(HeroPortraitsTest, AFallenHeroTakesNoOrdersAndComesBackWithOneCharge) {
    auto& mover = portrait().Require<HeroUIGetMovement>();
    const Vec2 post = hero().position();
    mover.CreateObject()->Require<IObjectDrag>().OnDrop(post + Vec2{0, 1});
    Wait(3);
    EXPECT_NEAR(Distance(hero().position(), post + Vec2{0, 1}), 0, 0.3f);

    // Emptied before the hero falls, so that the charge found on his return can't be a leftover.
    skill().SetCountActivate(0);
    Hit(hero().object(), {1e9f});
    EXPECT_TRUE(portrait().banObj->activeSelf());
    EXPECT_FALSE(skill().object().activeSelf());
    EXPECT_FALSE(portrait().CanHellFire());
    EXPECT_EQ(mover.CreateObject(), nullptr);

    Wait(hero().stats().timeReborn + 3);
    EXPECT_FALSE(portrait().banObj->activeSelf());
    EXPECT_EQ(skill().CountActivate(), 1);
}

TEST_F(HeroPortraitsTest, ASnapshotRestoresHeroesAndTalents) {
    hero().SetHpCurrent(7);
    skill().SetCountActivate(0);
    Talent::AddTalent(TalentID::incease_rate_crital_hero);
    MapSave::Save();
    MapSave::Load();
    EnterBattle();
    EXPECT_NEAR(hero().hpCurrent(), 7, 1);
    EXPECT_EQ(skill().CountActivate(), 0);
    EXPECT_EQ(Talent::talentIDs(), std::vector{TalentID::incease_rate_crital_hero});

    // Edits the snapshot directly: a hero saved at zero health must come back fallen, and his
    // saved charge must stay unusable.
    MapSave::current->heroes.front().hpCurrent = 0;
    MapSave::current->heroes.front().skillCountCurrent = 1;
    MapSave::current->talents = {TalentID::increase_percentage_hp_hero};
    EnterBattle();
    EXPECT_FALSE(hero().isLife());
    EXPECT_EQ(skill().CreateObject(), nullptr);
}

}  // namespace
}  // namespace hk
