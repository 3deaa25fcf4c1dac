/*
 * Shows that a tower's critical hits and a hero's extra gold appear only once the matching talent
 * is added. Both come by chance, so each is sampled five times before and after. Talents stay in
 * force once added, so the order of the steps matters.
 */
#include <algorithm>

#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/heroes/hero.h"
#include "game/combat/towers/tower_attack.h"
#include "support/ally_test.h"

namespace hk {
namespace {

using TalentEffects = AllyTest;

// The two talents that pay by chance, and only for their own side.
TEST_F(TalentEffects, TowerCritsAndHeroGoldDropsComeWithTheirTalents) {
    auto& tower = AddTower(TowerID::archer, {7, 0}).Tower()->Require<Tower_Attack>();
    const auto crits = [&] {
        int count = 0;
        for (int shot = 0; shot < 5; ++shot)
            count += std::ranges::count(tower.damager().actions, DamagerAction::crit);
        return count;
    };
    EXPECT_EQ(crits(), 0);
    Talent::AddTalent(TalentID::incease_rate_crital_tower);
    EXPECT_GT(crits(), 0);

    auto& hero = AddHero(HeroID::andor, 1, {-6, 0}).Require<Hero_Attack>();
    const auto bestOfFiveKills = [&] {
        int best = 0;
        // Gold starts at zero for each kill and the best of five is kept, so one lucky drop is
        // enough to show.
        for (int kill = 0; kill < 5; ++kill) {
            GamePlay_Data::SetGold(0);
            Kill(AddEnemy(EnemyID::enemy7), &hero);
            best = std::max(best, GamePlay_Data::Gold());
        }
        return best;
    };
    const int price = bestOfFiveKills();
    Talent::AddTalent(TalentID::incease_rate_drop_gold_kill_enemies_tower);
    // The tower's gold talent must leave the price of a hero's kill unchanged.
    EXPECT_EQ(bestOfFiveKills(), price);
    const auto drop = TalentID::incease_rate_drop_gold_kill_enemies_hero;
    Talent::AddTalent(drop);
    EXPECT_EQ(bestOfFiveKills(), price + static_cast<int>(Talent::GetValues(drop).at(1)));
}

}  // namespace
}  // namespace hk
