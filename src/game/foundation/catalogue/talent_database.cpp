/*
 * Turns rows of talent data into entries that name themselves, describe themselves and add their
 * numbers to a caller's running totals. Read picks the concrete class from the row's talentID
 * through ReadKindOf, then fills in the fields that the kinds share. AddValues is const and puts
 * its sums into the vector it is given, so an entry holds no count of picked copies. CheckPools
 * needs the finished list, since it counts weights across entries.
 */
#include "game/foundation/catalogue/talent_database.h"

#include <optional>

#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

// front() on an empty vector is undefined, so the sum starts from a pushed 0. Two copies of 10
// turn {} into {10} and then {20}.
void AddToFirst(TalentValues& values, float amount) {
    if (values.empty()) values.push_back(0);
    values.front() += amount;
}

/// Every talent that is one percentage, which adds up over its copies. `key` is its name in the row.
class PercentageTalent final : public TalentDatabase {
public:
    PercentageTalent(const Data& row, std::string_view key) : percentage_(row[key].As<float>()) {}

    std::string talentDescribe() const override {
        // The base version is named outright; an unqualified call would be virtual and come back
        // here without end.
        return Format(TalentDatabase::talentDescribe(), percentage_);
    }
    void AddValues(TalentValues& values) const override { AddToFirst(values, percentage_); }

private:
    float percentage_;
};

/// Its chance adds up over the copies; the gold and the coins do not.
class GoldDropTalent final : public TalentDatabase {
public:
    explicit GoldDropTalent(const Data& row)
        : rateDrop_(row["rateDrop"].As<float>()),
          goldDrop_(row["goldDrop"].As<int>()),
          countGoldDrop_(row["countGoldDrop"].As<int>()) {}

    std::string talentDescribe() const override {
        return Format(TalentDatabase::talentDescribe(), rateDrop_, goldDrop_);
    }

    // A first copy with rate 5, gold 20 and 3 coins gives {5, 20, 3}; a second one gives {10, 20,
    // 3}.
    void AddValues(TalentValues& values) const override {
        AddToFirst(values, rateDrop_);
        // AddToFirst has left at least one value, so the gold lands at index 1 and the coins at
        // index 2. The size checks keep later copies from appending them again.
        if (values.size() < 2) values.push_back(static_cast<float>(goldDrop_));
        if (values.size() < 3) values.push_back(static_cast<float>(countGoldDrop_));
    }

private:
    float rateDrop_;
    int goldDrop_;
    int countGoldDrop_;
};

std::unique_ptr<TalentDatabase> ReadSummon(const Data& row) {
    auto talent = std::make_unique<TalentDatabase_summon>();
    row.Field("summonerSource", talent->summonerSource);
    row.Field("summonerName", talent->summonerName);
    return talent;
}

// This kind's talentName dereferences its item without a check and relies on the one made here, so
// the items have to be loaded before the talents.
std::unique_ptr<TalentDatabase> ReadItem(const Data& row) {
    auto talent = std::make_unique<TalentDatabase_item>();
    row.Field("itemID", talent->itemID);
    // The talent's name is its item's, so the item has to be in the catalogue.
    if (!ResourcesData::GetItemDatabase(talent->itemID))
        row["itemID"].Fail(Format("the catalogue has no \"{0}\"", talent->itemID));
    return talent;
}

std::unique_ptr<TalentDatabase> ReadKindOf(TalentID talentID, const Data& row) {
    using enum TalentID;
    const auto percentage = [&row](std::string_view key) {
        return std::make_unique<PercentageTalent>(row, key);
    };
    switch (talentID) {
        case incease_rate_crital_tower:
        case incease_rate_crital_hero: return percentage("rateCrital");
        case incease_rate_earn_gold_kill_enemies_tower:
        case incease_rate_earn_gold_kill_enemies_hero: return percentage("percentageIncreaseGold");
        case increase_percentage_damage_tower:
        case increase_percentage_damage_hero: return percentage("percentageIncreaseDamage");
        case reduce_percentage_revival_time_hero: return percentage("percentageReduceRevivalTime");
        case increase_percentage_hp_hero: return percentage("percentageIncreaseHp");
        case incease_rate_drop_gold_kill_enemies_tower:
        case incease_rate_drop_gold_kill_enemies_hero: return std::make_unique<GoldDropTalent>(row);
        case summon_hadad:
        case summon_bean:
        case summon_aiden: return ReadSummon(row);
        // Every ID without a case above is taken for an item talent, so a talent of another kind
        // needs its own case.
        default: return ReadItem(row);
    }
}

}  // namespace

std::string TalentDatabase::talentName() const {
    return Text(Format("talent_name_{0}", talentID));
}

std::string TalentDatabase::talentDescribe() const {
    return Text(Format("talent_describe_{0}", talentID));
}

std::string TalentDatabase_summon::talentDescribe() const {
    return Format(TalentDatabase::talentDescribe(), summonerName);
}

std::string TalentDatabase_item::talentName() const {
    return ResourcesData::GetItemDatabase(itemID)->itemName();
}

std::string TalentDatabase_item::talentDescribe() const {
    return Text("talent_describe_item");
}

void Read(const Data& data, std::unique_ptr<TalentDatabase>& talent) {
    // The ID is read first because it decides which class is created; the default icon path is
    // built from it too.
    const auto talentID = data["talentID"].As<TalentID>();
    talent = ReadKindOf(talentID, data);
    talent->talentID = talentID;
    talent->icon = data.Get("icon", Format("cards/talents/{0}", talentID));
    data.Optional("percentageSpawn", talent->percentageSpawn);
    if (talent->percentageSpawn < 0) data["percentageSpawn"].Fail("must be 0 or more");
    data.Field("isTower", talent->isTower);
}

// `talents` has to be in the order of `rows`, because an index into one is used on the other. With
// two needed, a heroes' pool with weights 100 and 0 is refused at the entry with 0; a pool without
// such an entry is refused at the list as a whole.
void CheckPools(const Data& rows, const std::vector<const TalentDatabase*>& talents) {
    for (const bool isTower : {true, false}) {
        int weighted = 0;
        std::optional<std::size_t> weightless;
        for (std::size_t i = 0; i < talents.size(); ++i) {
            if (talents[i]->isTower != isTower) continue;
            if (talents[i]->percentageSpawn > 0) {
                ++weighted;
            } else if (!weightless) {
                weightless = i;
            }
        }
        if (weighted >= kTalentsDealtFromEachPool) continue;
        const std::string problem = Format(
            "a deal takes {0} talents with a percentageSpawn above 0 where isTower is {1}, and there are {2}",
            kTalentsDealtFromEachPool, isTower ? "true" : "false", weighted);
        // A weightless talent is where the pool's weight would have been.
        if (weightless) rows.At(*weightless)["percentageSpawn"].Fail(problem);
        rows.Fail(problem);
    }
}

}  // namespace hk
