/*
 * Works out the stats of towers and soldiers for a level. The growth rules are read from the
 * catalogue once, and AtLevel applies the rule of one kind to a record that it is handed and
 * returns. Tower_Data::SetLevel stores the level, replaces the current stats and then signals the
 * change to the attack and the views. Barracks soldiers take the same path under a row of their
 * own.
 */
#include "game/combat/towers/tower_level.h"

#include <array>
#include <map>

#include "engine/assets/data.h"
#include "engine/ui/label.h"
#include "game/foundation/catalogue/resources_data.h"

namespace hk {
namespace {

/// A factor for each level from 1 on. The next-level range circle asks one beyond the last.
struct LevelFactors {
    std::vector<float> factors;

    float At(int level) const {
        // Level 1 reads index 0, and level 21 reads index 19 just as level 20 does. A column left
        // out of the catalogue stays empty and changes nothing.
        return factors.empty() ? 1 : factors[std::min(level, Tower_Data::kMaxLevel) - 1];
    }
};

void Read(const Data& data, LevelFactors& column) {
    Read(data, column.factors);
    // At indexes by level without looking at the length, so a column that is too short or too long
    // is refused here.
    if (std::ssize(column.factors) != Tower_Data::kMaxLevel) data.Fail("needs one factor for each level");
}

/// How one kind grows. Most gain range in steps; those with a `rangePerLevel` gain it evenly.
struct LevelRule {
    LevelFactors damage;
    LevelFactors speed;
    std::optional<float> rangePerLevel;
    float hpPerLevel = 0;
};

using LevelRules = std::map<std::string, LevelRule, std::less<>>;

LevelRule ReadRule(const Data& data) {
    LevelRule rule;
    data.Optional("damage", rule.damage);
    data.Optional("speed", rule.speed);
    data.Optional("hpPerLevel", rule.hpPerLevel);
    if (const auto even = data.Find("rangePerLevel")) rule.rangePerLevel = even->As<float>();
    return rule;
}

constexpr std::string_view kSoldier = "soldier";

const LevelRule& RuleOf(std::string_view kind) {
    // Runs on the first call only; later calls share the same map.
    static const LevelRules rules = [] {
        LevelRules read;
        ReadData("catalogue/tower_levels.json", [&read](const Data& data) {
            read.emplace(kSoldier, ReadRule(data[kSoldier]));
            for (const TowerDatabase* tower : ResourcesData::GetTowerDatabases()) {
                // Towers still marked as coming soon need no row in the catalogue. RuleOf expects
                // a kind that was read here.
                if (!tower->commingSoon())
                    read.emplace(Name(tower->towerID), ReadRule(data[Name(tower->towerID)]));
            }
        });
        return read;
    }();
    return rules.find(kind)->second;
}

float SteppedRange(float range, int level) {
    constexpr float kPerLevel = 0.08f;
    constexpr std::array<std::pair<int, float>, 4> kSteps{{{1, 0.2f}, {4, 0.4f}, {8, 0.6f}, {20, 1.0f}}};
    float step = 0;
    for (const auto& [from, gain] : kSteps) {
        // A later step replaces the earlier one and is not added to it. A range of 2 at level 5
        // becomes 2 + 0.4 + 0.4 = 2.8.
        if (level >= from) step = gain;
    }
    return range + kPerLevel * static_cast<float>(level) + step;
}

std::unique_ptr<BaseData> AtLevel(std::unique_ptr<AttackData> stats, std::string_view kind, int level) {
    const LevelRule& rule = RuleOf(kind);
    const auto gained = static_cast<float>(level - 1);
    stats->damage *= rule.damage.At(level);
    // Speed divides the time between attacks, so a factor of 2 halves it.
    stats->timeAttack /= rule.speed.At(level);
    // Grows evenly from the base value: 0.1 per level gives 1.2 times the hit points at level 3.
    stats->maxHp *= 1 + rule.hpPerLevel * gained;
    stats->range =
        rule.rangePerLevel ? stats->range + *rule.rangePerLevel * gained : SteppedRange(stats->range, level);
    if (auto* poison = dynamic_cast<PolluteData*>(stats.get()))
        poison->ratioDamageWithMaxHp *= rule.damage.At(level);
    return stats;
}

}  // namespace

void Tower_Data::SetLevel(int value) {
    level_ = value;
    if (levelText) levelText->SetText(value <= 0 ? "" : std::to_string(value));
    SetCurrentData(CaculateData(value));
    // Comes last because the listeners read the level and the new stats, as Tower::RangeSetup
    // does.
    onLevelChanged();
}

std::unique_ptr<BaseData> Tower_Data::CaculateData(int level) const {
    return AtLevel(database->GetData(), Name(database->towerID), level);
}

void Tower_Data::OnObjectInited() {
    Base_Data::OnObjectInited();
    // Goes through SetLevel so that the label, frame, turret and range circles return to level 1
    // along with the stats.
    SetLevel(1);
}

std::unique_ptr<BaseData> Trooper_Data::CaculateDataSoldier(int level) const {
    return AtLevel(dynamic_cast<const TrooperDatabase&>(*database).GetDataSoldier(), kSoldier, level);
}

TrooperSoldier_Data::TrooperSoldier_Data()
    : towerDatabase(
          &dynamic_cast<const TrooperDatabase&>(*ResourcesData::GetTowerDatabase(TowerID::trooper))) {
    data = &towerDatabase->soldierBaseData;
}

std::unique_ptr<BaseData> TrooperSoldier_Data::CaculateData(int level) const {
    return AtLevel(towerDatabase->GetDataSoldier(), kSoldier, level);
}

void TrooperSoldier_Data::SetLevel(int level) {
    SetCurrentData(CaculateData(level));
    // Has to follow the new stats, so that the hit points fill up to the new maximum.
    SetHpCurrent(hpMax());
}

}  // namespace hk
