/*
 * Answers questions about a hero by joining the catalogue entry with the player's saved progress.
 * Level and unlock state are looked up in `GameDatas` at each call, so an entry holds no copy that
 * could go stale. The stats and descriptions here are plain defaults, which the entries of
 * playable hero kinds override.
 */
#include "game/foundation/catalogue/hero_database.h"

#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

/// From level 1 on: the gems that the step to the next level costs.
constexpr std::array kUpgradePrices = {600,   710,   840,   1000,  1180,  1390,  1640,  1940,  2290,  2710,
                                       3200,  3780,  4470,  5280,  6240,  7370,  8720,  10300, 12170, 14390,
                                       17010, 20100, 23760, 28080, 33190, 39230, 46370, 54810, 64780};
constexpr int kPriceStepBeyondTable = 2000;
constexpr std::array kIntrinsicLevels = {3, 10, 30};

}  // namespace

int HeroDatabase::level() const {
    // Only reading is affected by the tournament: `SetLevel` still writes the saved level.
    return GameSetup::IsLegendTournament() ? maxLevel() : GameDatas::GetLevelHero(heroID);
}

void HeroDatabase::SetLevel(int level) const {
    GameDatas::SetLevelHero(heroID, level);
}

int HeroDatabase::maxLevel() {
    return GameDatas::kMaxHeroLevel;
}

int HeroDatabase::priceUpgrade() const {
    const auto index = static_cast<std::size_t>(level() - 1);
    // Level 1 costs 600 and level 29 the last entry, 64780. From level 30 on the price stays at
    // 64780 + 2000 = 66780.
    return index < kUpgradePrices.size() ? kUpgradePrices[index]
                                         : kUpgradePrices.back() + kPriceStepBeyondTable;
}

bool HeroDatabase::unlocked() const {
    return UnlockedWithoutBuying() || GameDatas::IsUnlockedHero(heroID);
}

void HeroDatabase::Unlock() const {
    GameDatas::UnlockHero(heroID);
}

int HeroDatabase::GetLevelUnlockIntrinsic(int intrinsic) {
    // Intrinsics 1, 2 and 3 unlock at levels 3, 10 and 30; any other number makes `at` throw.
    return kIntrinsicLevels.at(static_cast<std::size_t>(intrinsic - 1));
}

std::unique_ptr<HeroData> HeroDatabase::GetData(int /*level*/) const {
    // Null for an entry without a record, so `Stats` must not be called on one.
    return record_ ? CloneOf(*record_) : nullptr;
}

std::string HeroDatabase::heroDescribe() const {
    return Text(Format("hero_describe_{0}", heroID));
}

std::string HeroDatabase::mainSkillName() const {
    return Text(Format("main_skill_name_hero_{0}", heroID));
}

std::string HeroDatabase::GetMainSkillDescribe(int /*level*/) const {
    return Text(Format("main_skill_describe_hero_{0}", heroID));
}

std::string HeroDatabase::GetIntrinsicDescribe(int intrinsic) const {
    return Text(Format("hero_{0}_intrinsic_describe_{1}", heroID, intrinsic));
}

}  // namespace hk
