// What sets the nine towers' entries apart: the fields of the record, the perks that change the stats, and
// which numbers the descriptions show.

#include "engine/scene/template.h"
#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/stat_text.h"
#include "game/foundation/catalogue/tower_database.h"

namespace hk {
namespace {

using namespace StatText;
/// What fills a description's placeholders.
using Values = std::vector<std::string>;

constexpr Color kGoldColor = Color::Hex(0xFFEB04);

// One overload per record type; ReadKind calls the one that matches its Record. The fields that
// all towers share are read separately as AttackData, so only the tower's own belong here. A field
// added to a record keeps its 0 until it is also read here.
void ReadOwnFields(const Data& data, ArcherData& stats) {
    data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
    data.Field("rangeIntrinsic1", stats.rangeIntrinsic1);
    data.Field("ratioDamageIntrinsic1", stats.ratioDamageIntrinsic1);
    data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
    data.Field("rangeIntrinsic3", stats.rangeIntrinsic3);
    data.Field("ratioDamageIntrinsic4", stats.ratioDamageIntrinsic4);
    data.Field("ratioDamageIntrinsic5", stats.ratioDamageIntrinsic5);
}

// The order of the values is the order of the description's placeholders, so it has to change
// together with the texts. An intrinsic without a case, such as 0 here, gives an empty list, for a
// description without numbers.
Values IntrinsicValues(const ArcherData& stats, int intrinsic) {
    switch (intrinsic) {
        case 1:
            return {Chance(stats.percentageIntrinsic1), DamageRatio(stats.ratioDamageIntrinsic1),
                    Range(stats.rangeIntrinsic1)};
        case 2: return {Chance(stats.percentageIntrinsic2)};
        case 3: return {Range(stats.rangeIntrinsic3)};
        case 4: return {DamageRatio(stats.ratioDamageIntrinsic4)};
        case 5: return {DamageRatio(stats.ratioDamageIntrinsic5)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, CannonData& stats) {
    data.Field("timeIntrinsic1", stats.timeIntrinsic1);
    data.Field("rangeIntrinsic1", stats.rangeIntrinsic1);
    data.Field("ratioDamageIntrinsic1", stats.ratioDamageIntrinsic1);
    data.Field("timeIntrinsic2", stats.timeIntrinsic2);
    data.Field("rangeIntrinsic3", stats.rangeIntrinsic3);
    data.Field("ratioDamageIntrinsic4", stats.ratioDamageIntrinsic4);
    data.Field("timeStunIntrinsic5", stats.timeStunIntrinsic5);
}

// Intrinsics 2 to 4 show the value that replaces the one from intrinsic 1, not the difference
// between them.
Values IntrinsicValues(const CannonData& stats, int intrinsic) {
    switch (intrinsic) {
        case 1:
            return {Duration(stats.timeIntrinsic1), DamageRatio(stats.ratioDamageIntrinsic1),
                    Range(stats.rangeIntrinsic1)};
        case 2: return {Duration(stats.timeIntrinsic2)};
        case 3: return {Range(stats.rangeIntrinsic3)};
        case 4: return {DamageRatio(stats.ratioDamageIntrinsic4)};
        case 5: return {Duration(stats.timeStunIntrinsic5)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, DynamiteData& stats) {
    data.Field("timeStunIntrinsic1", stats.timeStunIntrinsic1);
    data.Field("ratioDamageIntrinsic2", stats.ratioDamageIntrinsic2);
    data.Field("timeStunIntrinsic3", stats.timeStunIntrinsic3);
    data.Field("ratioRangeIntrinsic4", stats.ratioRangeIntrinsic4);
}

// The numbers shown are the perk's own ratios and times, which DynamiteDatabase::GetData reads but
// leaves unchanged, so they are the same at every rank.
Values IntrinsicValues(const DynamiteData& stats, int intrinsic) {
    switch (intrinsic) {
        case 1: return {Duration(stats.timeStunIntrinsic1)};
        case 2: return {DamageRatio(stats.ratioDamageIntrinsic2)};
        case 3: return {Duration(stats.timeStunIntrinsic3)};
        case 4: return {Range(stats.ratioRangeIntrinsic4 * 100)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, FireData& stats) {
    data.Field("damageBurn", stats.damageBurn);
    data.Field("timeBurn", stats.timeBurn);
    data.Field("countFireBall", stats.countFireBall);
    data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
    data.Field("timeIntrinsic1", stats.timeIntrinsic1);
    data.Field("ratioDamageIntrinsic1", stats.ratioDamageIntrinsic1);
    data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
    data.Field("ratioDamageIntrinsic3", stats.ratioDamageIntrinsic3);
    data.Field("timeIntrinsic4", stats.timeIntrinsic4);
    data.Field("countFireBallExtentIntrinsic5", stats.countFireBallExtentIntrinsic5);
}

// The burn and the basic number of fire balls are read but have no case here. Intrinsic 5 shows
// only the additional balls, not the new total.
Values IntrinsicValues(const FireData& stats, int intrinsic) {
    switch (intrinsic) {
        case 1:
            return {Chance(stats.percentageIntrinsic1), Duration(stats.timeIntrinsic1),
                    DamageRatio(stats.ratioDamageIntrinsic1)};
        case 2: return {Chance(stats.percentageIntrinsic2)};
        case 3: return {DamageRatio(stats.ratioDamageIntrinsic3)};
        case 4: return {Duration(stats.timeIntrinsic4)};
        case 5: return {Count(stats.countFireBallExtentIntrinsic5)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, FreezeData& stats) {
    data.Field("timeFreeze", stats.timeFreeze);
    data.Field("rangeFreeze", stats.rangeFreeze);
    data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
    data.Field("timeIntrinsic1", stats.timeIntrinsic1);
    data.Field("timeFreezeIntrinsic1", stats.timeFreezeIntrinsic1);
    data.Field("ratioDamageIntrinsic1", stats.ratioDamageIntrinsic1);
    data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
    data.Field("timeIntrinsic3", stats.timeIntrinsic3);
    data.Field("ratioDamageIntrinsic4", stats.ratioDamageIntrinsic4);
    data.Field("timeFreezeIntrinsic4", stats.timeFreezeIntrinsic4);
    data.Field("rangeFreezeExtentIntrinsic5", stats.rangeFreezeExtentIntrinsic5);
}

Values IntrinsicValues(const FreezeData& stats, int intrinsic) {
    switch (intrinsic) {
        case 1:
            return {Chance(stats.percentageIntrinsic1), Duration(stats.timeIntrinsic1),
                    Duration(stats.timeFreezeIntrinsic1), DamageRatio(stats.ratioDamageIntrinsic1)};
        case 2: return {Chance(stats.percentageIntrinsic2)};
        case 3: return {Duration(stats.timeIntrinsic3)};
        // This perk replaces two of the values from intrinsic 1, so its description takes two
        // numbers.
        case 4: return {Duration(stats.timeFreezeIntrinsic4), DamageRatio(stats.ratioDamageIntrinsic4)};
        case 5: return {Damage(stats.rangeFreezeExtentIntrinsic5)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, PolluteData& stats) {
    data.Field("timePollute", stats.timePollute);
    data.Field("ratioDamageWithMaxHp", stats.ratioDamageWithMaxHp);
    data.Field("countAttack", stats.countAttack);
    data.Field("rangeIntrinsic1", stats.rangeIntrinsic1);
    data.Field("timeIntrinsic1", stats.timeIntrinsic1);
    data.Field("timeIntrinsic2", stats.timeIntrinsic2);
    data.Field("rangeIntrinsic3", stats.rangeIntrinsic3);
    data.Field("countAttackIntrinsic5", stats.countAttackIntrinsic5);
}

// Intrinsic 0 describes the basic attack. Intrinsic 4 has no field of its own: it shows the same
// ratioDamageWithMaxHp as intrinsic 0, and PolluteDatabase supplies that number for the in-battle
// level asked about.
Values IntrinsicValues(const PolluteData& stats, int intrinsic) {
    switch (intrinsic) {
        case 0:
            return {Count(stats.countAttack), DamageRatio(stats.ratioDamageWithMaxHp),
                    Duration(stats.timePollute)};
        case 1: return {Duration(stats.timeIntrinsic1), Range(stats.rangeIntrinsic1)};
        case 2: return {Duration(stats.timeIntrinsic2)};
        case 3: return {Range(stats.rangeIntrinsic3)};
        case 4: return {DamageRatio(stats.ratioDamageWithMaxHp)};
        case 5: return {Count(stats.countAttackIntrinsic5)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, TrapData& stats) {
    data.Field("timeTrap", stats.timeTrap);
    data.Field("timeStunIntrinsic1", stats.timeStunIntrinsic1);
    data.Field("timeTrapExtentIntrinsic2", stats.timeTrapExtentIntrinsic2);
    data.Field("timeStunIntrinsic3", stats.timeStunIntrinsic3);
    data.Field("ratioDamageIntrinsic4", stats.ratioDamageIntrinsic4);
    data.Field("timeIntrinsic5", stats.timeIntrinsic5);
    data.Field("ratioDamageIntrinsic5", stats.ratioDamageIntrinsic5);
}

Values IntrinsicValues(const TrapData& stats, int intrinsic) {
    switch (intrinsic) {
        case 1: return {Duration(stats.timeStunIntrinsic1)};
        // This is the time added to timeTrap, not the resulting total.
        case 2: return {Duration(stats.timeTrapExtentIntrinsic2)};
        case 3: return {Duration(stats.timeStunIntrinsic3)};
        case 4: return {DamageRatio(stats.ratioDamageIntrinsic4)};
        case 5: return {Duration(stats.timeIntrinsic5), DamageRatio(stats.ratioDamageIntrinsic5)};
        default: return {};
    }
}

void ReadOwnFields(const Data& data, WizardData& stats) {
    data.Field("countWizardBall", stats.countWizardBall);
    data.Field("percentageEnchanted", stats.percentageEnchanted);
    data.Field("timeEnchanted", stats.timeEnchanted);
    data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
    data.Field("timeIntrinsic1", stats.timeIntrinsic1);
    data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
    data.Field("ratioAttackSpeedIntrinsic3", stats.ratioAttackSpeedIntrinsic3);
    data.Field("timeIntrinsic4", stats.timeIntrinsic4);
    data.Field("countWizardBallExtentIntrinsic5", stats.countWizardBallExtentIntrinsic5);
}

// Intrinsic 0 describes the basic enchantment, so it uses the fields without an intrinsic number;
// the later cases show what each perk brings.
Values IntrinsicValues(const WizardData& stats, int intrinsic) {
    switch (intrinsic) {
        case 0: return {Chance(stats.percentageEnchanted), Duration(stats.timeEnchanted)};
        case 1: return {Chance(stats.percentageIntrinsic1), Duration(stats.timeIntrinsic1)};
        case 2: return {Chance(stats.percentageIntrinsic2)};
        case 3: return {SpeedRatio(stats.ratioAttackSpeedIntrinsic3)};
        case 4: return {Duration(stats.timeIntrinsic4)};
        case 5: return {Count(stats.countWizardBallExtentIntrinsic5)};
        default: return {};
    }
}

// The percentages are whole numbers, 25 for 25%, and go through Share before they are used in a
// calculation.
void ReadOwnFields(const Data& data, TrooperData& stats) {
    data.Field("countTrooper", stats.countTrooper);
    data.Field("countTrooperIntrinsic1", stats.countTrooperIntrinsic1);
    data.Field("percentageHpIntrinsic2", stats.percentageHpIntrinsic2);
    data.Field("percentageDamageIntrinsic3", stats.percentageDamageIntrinsic3);
    data.Field("percentageSpeedAttackIntrinsic4", stats.percentageSpeedAttackIntrinsic4);
    data.Field("percentagePriceSaleIntrinsic5", stats.percentagePriceSaleIntrinsic5);
}

// TrooperDatabase calls this overload itself, as it is not a TowerKind. The colours tell the stats
// apart: hit points, damage, attack speed and gold.
Values IntrinsicValues(const TrooperData& stats, int intrinsic) {
    switch (intrinsic) {
        case 0: return {Count(stats.countTrooper)};
        case 1: return {Count(stats.countTrooperIntrinsic1)};
        case 2: return {ToColor(stats.percentageHpIntrinsic2, TextColor::hpColor)};
        case 3: return {ToColor(stats.percentageDamageIntrinsic3, TextColor::damageColor)};
        case 4: return {ToColor(stats.percentageSpeedAttackIntrinsic4, TextColor::speedColor)};
        case 5: return {ToColor(stats.percentagePriceSaleIntrinsic5, kGoldColor)};
        default: return {};
    }
}

/// The entry of a tower whose stats are a `Record`.
template <class Record>
class TowerKind : public TowerDatabase {
public:
    // Joins the text from the base class with the numbers of the matching IntrinsicValues
    // overload. It is final, so a kind changes its numbers through GetData or DescribedStats and
    // leaves this pairing of text and values alone.
    std::string GetIntrinsicDescribe(int intrinsic, int level) const final {
        return FormatList(TowerDatabase::GetIntrinsicDescribe(intrinsic, level),
                          IntrinsicValues(DescribedStats(level), intrinsic));
    }

private:
    // Stats calls the virtual GetData, so a kind that overrides GetData has its perks included
    // here as well. The level matters only to a kind that overrides this method.
    virtual Record DescribedStats(int /*level*/) const { return Stats<Record>(); }
};

using ArcherDatabase = TowerKind<ArcherData>;
using CannonDatabase = TowerKind<CannonData>;
using FireDatabase = TowerKind<FireData>;
using FreezeDatabase = TowerKind<FreezeData>;
using WizardDatabase = TowerKind<WizardData>;

// Applies perks 2 and 4, unlocked at ranks 3 and 5, on top of the growth by rank. With a damage of
// 100 in the record and a ratio of 1.5, rank 3 gives 100 * 1.3 * 1.5 = 195.
class DynamiteDatabase final : public TowerKind<DynamiteData> {
    std::unique_ptr<TowerData> GetData() const override {
        // The pointer from the base GetData is a temporary that dies at the end of this statement,
        // so `auto` has to make a copy; a reference into it would dangle.
        auto stats = TowerDatabase::GetData()->As<DynamiteData>();
        if (IsUnlockIntrinsic(2)) stats.damage *= stats.ratioDamageIntrinsic2;
        // RankFactor touches only the damage, so this perk is the one thing here that changes the
        // range.
        if (IsUnlockIntrinsic(4)) stats.range *= stats.ratioRangeIntrinsic4;
        return CloneOf(stats);
    }
};

class TrapDatabase final : public TowerKind<TrapData> {
    std::unique_ptr<TowerData> GetData() const override {
        auto stats = TowerDatabase::GetData()->As<TrapData>();
        // Perk 4 comes with rank 5, where the rank factor is 1.6: a damage of 100 with a ratio of
        // 2 ends at 320.
        if (IsUnlockIntrinsic(4)) stats.damage *= stats.ratioDamageIntrinsic4;
        return CloneOf(stats);
    }
};

/// Its poison grows with the in-battle level, which only the tower itself can work out.
class PolluteDatabase final : public TowerKind<PolluteData> {
    // Asks the tower's template instead of the record, so the template has to be registered by the
    // time a description is wanted. The result is returned by value because the pointer from
    // CaculateData lives only for this statement.
    PolluteData DescribedStats(int level) const override {
        return source->prototype().Require<ITowerLevels>().CaculateData(level)->As<PolluteData>();
    }
};

// Carries the record beside its entry because record_ is private to TowerDatabase, and of the
// functions here only the Read for towers is its friend.
struct EntryAndRecord {
    std::unique_ptr<TowerDatabase> entry;
    std::unique_ptr<TowerData> record;
};

template <class Entry, class Record>
EntryAndRecord ReadKind(const Data& row) {
    auto entry = std::make_unique<Entry>();
    // Only TrooperDatabase has soldierBaseData. `if constexpr` drops the statement for the other
    // entries, which would not compile with it.
    if constexpr (std::same_as<Entry, TrooperDatabase>) row.Field("soldierBaseData", entry->soldierBaseData);
    Record stats;
    // The cast chooses the reader of the shared attack fields; the next call then takes the
    // overload for the tower's own Record. Both read from the nested "data", while the soldier's
    // stats above come from the row itself.
    Read(row["data"], static_cast<AttackData&>(stats));
    ReadOwnFields(row["data"], stats);
    return {std::move(entry), CloneOf(stats)};
}

/// A tower that is still to come gets a plain entry and no record.
EntryAndRecord ReadKindOf(TowerID towerID, const Data& row) {
    // The two types in each case have to belong together: the entry later asks for its stats as
    // that same Record. A new tower needs a case here, or it gets the plain entry and counts as
    // coming soon.
    switch (towerID) {
        case TowerID::archer: return ReadKind<ArcherDatabase, ArcherData>(row);
        case TowerID::cannon: return ReadKind<CannonDatabase, CannonData>(row);
        case TowerID::dynamite: return ReadKind<DynamiteDatabase, DynamiteData>(row);
        case TowerID::fire: return ReadKind<FireDatabase, FireData>(row);
        case TowerID::freeze: return ReadKind<FreezeDatabase, FreezeData>(row);
        case TowerID::pollute: return ReadKind<PolluteDatabase, PolluteData>(row);
        case TowerID::trap: return ReadKind<TrapDatabase, TrapData>(row);
        case TowerID::trooper: return ReadKind<TrooperDatabase, TrooperData>(row);
        case TowerID::wizard: return ReadKind<WizardDatabase, WizardData>(row);
        default: return {std::make_unique<TowerDatabase>(), nullptr};
    }
}

void NamePictures(TowerDatabase& tower) {
    tower.icon = Format("cards/towers/{0}", tower.towerID);
    // Rank pictures are numbered from 1, so the six slots take rank_1 to rank_6, and slot i
    // belongs to intrinsic i.
    for (std::size_t i = 0; i < tower.iconRank.size(); ++i)
        tower.iconRank[i] = Format("cards/ranks/rank_{0}", i + 1);
}

// The default template names contain towerID, so the entry must have its ID before this is called.
void ReadBattleParts(const Data& data, TowerDatabase& tower) {
    tower.source = data.Get("source", TemplateName{Format("Tower_{0}", tower.towerID)});
    tower.preview = data.Get("preview", TemplateName{Format("TowerPreview_{0}", tower.towerID)});
    data.Field("rankPrices", tower.rankPrices);
    data.Field("levelPrices", tower.levelPrices);
    // priceUpgrade looks up the step from rank r at index r - 1, and the highest rank has no
    // further step. With a highest rank of 6 the list has to hold 5 prices. std::ssize is signed,
    // which lets it be compared with an int.
    if (std::ssize(tower.rankPrices) != TowerDatabase::rankMax() - 1)
        data["rankPrices"].Fail("needs a price for each step to a higher rank");
    if (tower.levelPrices.empty()) data["levelPrices"].Fail("needs at least the price of building");
}

// Turns 25 into 0.25. The cast comes before the division, as 25 / 100 in integers would be 0.
float Share(int percentage) {
    return static_cast<float>(percentage) / 100;
}

}  // namespace

void Read(const Data& data, std::unique_ptr<TowerDatabase>& tower) {
    const auto towerID = data["towerID"].As<TowerID>();
    // The entry has to exist before anything can be stored in it, and its class depends on the ID,
    // so the tower's own record is read ahead of the shared fields.
    auto [entry, record] = ReadKindOf(towerID, data);
    tower = std::move(entry);
    tower->record_ = std::move(record);
    // NamePictures and ReadBattleParts both build names from towerID, so it is set before either
    // runs.
    tower->towerID = towerID;
    Read(data, static_cast<Unlockable&>(*tower));
    NamePictures(*tower);
    // Without a record, the source stays empty and commingSoon() answers true; such a row needs no
    // prices or templates. The unlocking data and the pictures above are filled in for it all the
    // same.
    if (tower->record_) ReadBattleParts(data, *tower);
}

// Works on a copy, so soldierBaseData stays at rank 1 and calls do not compound. Rank growth comes
// first and the perks multiply the result: 100 hit points at rank 3 become 160, and a perk 2 of
// 20% makes them 192.
std::unique_ptr<AttackData> TrooperDatabase::GetDataSoldier() const {
    constexpr float kHpPerRank = 0.3f;
    auto soldier = CloneOf(soldierBaseData);
    soldier->damage *= RankFactor(kDamagePerRank);
    soldier->maxHp *= RankFactor(kHpPerRank);

    // The tower's own record holds the soldiers' perks; rank growth changes its damage but not
    // these percentages.
    const auto perks = Stats<TrooperData>();
    if (IsUnlockIntrinsic(2)) soldier->maxHp *= 1 + Share(perks.percentageHpIntrinsic2);
    if (IsUnlockIntrinsic(3)) soldier->damage *= 1 + Share(perks.percentageDamageIntrinsic3);
    // A higher attack speed means a shorter time between attacks, so the time is divided by the
    // increase. With 25%, an attack time of 1 second becomes 1 / 1.25 = 0.8 seconds.
    if (IsUnlockIntrinsic(4)) soldier->timeAttack *= 1 / (1 + Share(perks.percentageSpeedAttackIntrinsic4));
    return soldier;
}

int TrooperDatabase::GetPrice(int level) const {
    const int price = TowerDatabase::GetPrice(level);
    if (!IsUnlockIntrinsic(5)) return price;
    return static_cast<int>(static_cast<float>(price) *
                            (1 - Share(Stats<TrooperData>().percentagePriceSaleIntrinsic5)));
}

// Does for the barracks what TowerKind does for the other towers. The numbers come from the
// barracks' record and not from the soldiers, and they do not depend on the level.
std::string TrooperDatabase::GetIntrinsicDescribe(int intrinsic, int level) const {
    return FormatList(TowerDatabase::GetIntrinsicDescribe(intrinsic, level),
                      IntrinsicValues(Stats<TrooperData>(), intrinsic));
}

}  // namespace hk
