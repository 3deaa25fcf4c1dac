/*
 * Finds one menu chore at a time and carries it out by pressing named controls. What to do is
 * decided from the game's own data, while the doing goes through the player's presses. Both
 * line-ups share the templates here, with Kind supplying the catalogue, the selection and the ids.
 */
#include "drive/bot/quartermaster.h"

#include "game/menu/lineups/hero_inventory.h"
#include "game/menu/lineups/tower_inventory.h"
#include "game/menu/stages/stage_rewards.h"

namespace hk::drive {
namespace {

template <class Kind>
std::string CardOf(const typename Kind::Database& unit) {
    // Filling a line-up and upgrading both find a unit's card by this name, so it has to match the
    // names that the menu gives its cards.
    return Format("Card_{0}", Kind::IdOf(unit));
}

/// The member of the line-up whose next step costs least, if that is within the budget.
template <class Kind>
const typename Kind::Database* BestBuy(bool (Kind::Database::*isAtTop)() const, int budget) {
    const typename Kind::Database* best = nullptr;
    for (const auto id : Kind::Selected()) {
        const auto* unit = Kind::Find(id);
        if ((unit->*isAtTop)() || unit->priceUpgrade() > budget) continue;
        // The strict comparison keeps the first of equals: with a budget of 100 and prices of 120,
        // 80 and 80, the first 80 wins.
        if (!best || unit->priceUpgrade() < best->priceUpgrade()) best = unit;
    }
    return best;
}

}  // namespace

bool Quartermaster::DoChore() {
    // The chain stops at the first chore that returns true, so gems and crystals are spent only
    // when no chest can be claimed and no place can be filled.
    return OpenChest() || FillLineup<HeroLineup>("TabHeroes") || FillLineup<TowerLineup>("TabTowers") ||
           TrainHero() || RankUpTower();
}

bool Quartermaster::OpenChest() {
    for (const StageRewardItem* chest : World::Current().scene().GetAllInChildren<StageRewardItem>()) {
        if (!chest->canClaim()) continue;
        player_.Press("TabHome");
        player_.Press(chest->object().name());
        return true;
    }
    return false;
}

template <class Kind>
bool Quartermaster::FillLineup(const std::string& tab) {
    if (std::ssize(Kind::Selected()) >= Kind::kSlotCount) return false;
    for (const auto* unit : Kind::Catalogue()) {
        if (unit->commingSoon() || !unit->unlocked() || IsInLineup<Kind>(*unit)) continue;
        for (const std::string& target : {tab, CardOf<Kind>(*unit), std::string("Use")})
            player_.Press(target);
        return true;
    }
    return false;
}

bool Quartermaster::TrainHero() {
    const HeroDatabase* hero = BestBuy<HeroLineup>(&HeroDatabase::isMaxLevel, GameDatas::Gem());
    if (!hero) return false;
    player_.Press("TabHeroes");
    player_.Press(CardOf<HeroLineup>(*hero));
    for (const char* target : {"Info", "Upgrade", "LevelUp"}) player_.Press(target);
    return true;
}

bool Quartermaster::RankUpTower() {
    const TowerDatabase* tower = BestBuy<TowerLineup>(&TowerDatabase::isMaxRank, GameDatas::Crystal());
    if (!tower) return false;
    player_.Press("TabTowers");
    player_.Press(CardOf<TowerLineup>(*tower));
    for (const char* target : {"RankUp", "Upgrade"}) player_.Press(target);
    return true;
}

}  // namespace hk::drive
