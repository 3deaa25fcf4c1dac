// What sets the six heroes' entries apart: the fields of the record, how the skill grows, and which numbers
// the descriptions show.

#include "game/foundation/catalogue/hero_database.h"
#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/stat_text.h"

namespace hk {
namespace {

using namespace StatText;
/// What fills a description's placeholders.
using Values = std::vector<std::string>;

// For hero names inside descriptions.
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};

float LevelFactor(int level) {
    constexpr float kGrowthPerLevel = 0.15f;
    return 1 + kGrowthPerLevel * static_cast<float>(level - 1);
}

/// The entry of a playable hero whose stats are a `Record`.
template <class Record>
class HeroKind : public HeroDatabase {
public:
    // Has to run before stats or descriptions are asked for, since they all start from `record_`.
    // The values read here are those of level 1.
    void ReadRecord(const Data& data) {
        Record stats;
        // The cast picks the reader of the attack fields that the record inherits; the hero fields
        // and then the kind's own are added below.
        Read(data, static_cast<AttackData&>(stats));
        data.Field("timeReborn", stats.timeReborn);
        data.Field("timeReloadMainSkill", stats.timeReloadMainSkill);
        data.Field("countMaxSkill", stats.countMaxSkill);
        ReadOwnFields(data, stats);
        // Stored as a plain `HeroData`; `StatsAt` turns it back into a `Record`.
        record_ = CloneOf(stats);
    }

    // Final, like the two descriptions below: a kind varies only through the private virtual
    // functions, so the stats in battle and the numbers in the texts both come from `StatsAt`.
    std::unique_ptr<HeroData> GetData(int level) const final { return CloneOf(StatsAt(level)); }

    std::string GetMainSkillDescribe(int level) const final {
        // The qualified call fetches the text with its placeholders still open; without the
        // qualifier this function would call itself without end. The level is the caller's, so the
        // text can also describe a level that the hero has not reached.
        return FormatList(HeroDatabase::GetMainSkillDescribe(level), MainSkillValues(StatsAt(level)));
    }

    std::string GetIntrinsicDescribe(int intrinsic) const final {
        // Unlike the main skill's text, this one takes the hero's current level.
        return FormatList(HeroDatabase::GetIntrinsicDescribe(intrinsic),
                          IntrinsicValues(StatsAt(level()), intrinsic));
    }

protected:
    std::string OwnName() const { return ToColor(heroName, kGreen); }

private:
    // Called by `ReadRecord` once the shared fields are in `stats`.
    virtual void ReadOwnFields(const Data& data, Record& stats) const = 0;
    /// For whatever grows besides the hit points and the damage of blows and skill.
    virtual void GrowOwnFields(Record& /*stats*/, int /*level*/) const {}
    // Receives stats that have already grown to the level described. The order of the values has
    // to suit the placeholders of the text, in every language.
    virtual Values MainSkillValues(const Record& stats) const = 0;
    // An empty list stands for an intrinsic whose text has no numbers to show.
    virtual Values IntrinsicValues(const Record& stats, int intrinsic) const = 0;

    // Works on a copy and starts from level 1 each time, so asking repeatedly or for levels in any
    // order never adds growth to growth.
    Record StatsAt(int level) const {
        Record stats = record().template As<Record>();
        stats.maxHp *= LevelFactor(level);
        stats.damage *= LevelFactor(level);
        // `XRayData` has no `damageMainSkill`, so for it this line is left out at compile time. A
        // new record gets the scaling simply by having a field of this name.
        if constexpr (requires { stats.damageMainSkill; }) stats.damageMainSkill *= LevelFactor(level);
        // Comes last, so a kind sees the hit points and damage already scaled.
        GrowOwnFields(stats, level);
        return stats;
    }
};

// Nothing but the shared growth applies here: the times, chances and ratios of the intrinsics are
// the same at every level.
class AndorDatabase final : public HeroKind<AndorData> {
    void ReadOwnFields(const Data& data, AndorData& stats) const override {
        data.Field("damageMainSkill", stats.damageMainSkill);
        data.Field("timeReloadIntrinsic1", stats.timeReloadIntrinsic1);
        data.Field("timeShieldIntrinsic1", stats.timeShieldIntrinsic1);
        data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
        data.Field("ratioDamageIntrinsic2", stats.ratioDamageIntrinsic2);
        data.Field("percentageIntrinsic3", stats.percentageIntrinsic3);
        data.Field("ratioDamageIntrinsic3", stats.ratioDamageIntrinsic3);
    }

    Values MainSkillValues(const AndorData& stats) const override { return {Damage(stats.damageMainSkill)}; }

    Values IntrinsicValues(const AndorData& stats, int intrinsic) const override {
        switch (intrinsic) {
            case 1:
                // The hero's name stands between the two durations, so the recharge is the first
                // value and the shield's duration the third.
                return {Duration(stats.timeReloadIntrinsic1), OwnName(),
                        Duration(stats.timeShieldIntrinsic1)};
            case 2: return {Chance(stats.percentageIntrinsic2), DamageRatio(stats.ratioDamageIntrinsic2)};
            case 3: return {Chance(stats.percentageIntrinsic3), DamageRatio(stats.ratioDamageIntrinsic3)};
            default: return {};
        }
    }
};

class ArineDatabase final : public HeroKind<ArineData> {
    void ReadOwnFields(const Data& data, ArineData& stats) const override {
        data.Field("damageMainSkill", stats.damageMainSkill);
        data.Field("timeEnchantedMainSkill", stats.timeEnchantedMainSkill);
        data.Field("intensitySpeedIntrinsic1", stats.intensitySpeedIntrinsic1);
        data.Field("intensitySpeedIntrinsic2", stats.intensitySpeedIntrinsic2);
        data.Field("timeRebornReduceIntrinsic3", stats.timeRebornReduceIntrinsic3);
    }

    void GrowOwnFields(ArineData& stats, int /*level*/) const override {
        if (IsUnlockIntrinsic(3)) stats.timeReborn -= stats.timeRebornReduceIntrinsic3;
    }

    Values MainSkillValues(const ArineData& stats) const override {
        return {Damage(stats.damageMainSkill), Duration(stats.timeEnchantedMainSkill)};
    }

    // The first two intrinsics show the main skill's enchantment time, which has no copy of its
    // own for them. Changing that one field changes three descriptions.
    Values IntrinsicValues(const ArineData& stats, int intrinsic) const override {
        switch (intrinsic) {
            case 1:
                return {SpeedRatio(stats.intensitySpeedIntrinsic1), Duration(stats.timeEnchantedMainSkill)};
            case 2:
                return {SpeedRatio(stats.intensitySpeedIntrinsic2), Duration(stats.timeEnchantedMainSkill)};
            case 3: return {Duration(stats.timeRebornReduceIntrinsic3)};
            default: return {};
        }
    }
};

// Only the damage of the main skill grows; the binding time and the intrinsics' numbers stay as
// read.
class FariosDatabase final : public HeroKind<FariosData> {
    void ReadOwnFields(const Data& data, FariosData& stats) const override {
        data.Field("damageMainSkill", stats.damageMainSkill);
        data.Field("timeRopeMainSkill", stats.timeRopeMainSkill);
        data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
        data.Field("timeStunIntrinsic1", stats.timeStunIntrinsic1);
        data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
        data.Field("timeIntrinsic2", stats.timeIntrinsic2);
        data.Field("countSpreadIntrinsic3", stats.countSpreadIntrinsic3);
    }

    Values MainSkillValues(const FariosData& stats) const override {
        return {Damage(stats.damageMainSkill), Duration(stats.timeRopeMainSkill)};
    }

    Values IntrinsicValues(const FariosData& stats, int intrinsic) const override {
        switch (intrinsic) {
            case 1: return {Chance(stats.percentageIntrinsic1), Duration(stats.timeStunIntrinsic1)};
            case 2: return {Chance(stats.percentageIntrinsic2), Duration(stats.timeIntrinsic2)};
            // A whole number of extra arrows, hence `Count` and not one of the ratio or time
            // formats.
            case 3: return {OwnName(), Count(stats.countSpreadIntrinsic3)};
            default: return {};
        }
    }
};

class VokaDatabase final : public HeroKind<VokaData> {
    void ReadOwnFields(const Data& data, VokaData& stats) const override {
        data.Field("damageMainSkill", stats.damageMainSkill);
        data.Field("countWave", stats.countWave);
        data.Field("rateCitIntrinsic2", stats.rateCitIntrinsic2);
        data.Field("percentageIntrinsic3", stats.percentageIntrinsic3);
        data.Field("timeStunIntrinsic3", stats.timeStunIntrinsic3);
    }

    Values MainSkillValues(const VokaData& stats) const override {
        // The name comes first, then the number of slashes, then the damage. The number is
        // coloured here directly, and it does not grow with the level.
        return {OwnName(), ToColor(stats.countWave, kCyan), Damage(stats.damageMainSkill)};
    }

    Values IntrinsicValues(const VokaData& stats, int intrinsic) const override {
        // Intrinsic 1, the pet, has no value in the record and so falls to the empty default.
        switch (intrinsic) {
            case 2: return {Chance(stats.rateCitIntrinsic2)};
            case 3: return {Chance(stats.percentageIntrinsic3), Duration(stats.timeStunIntrinsic3)};
            default: return {};
        }
    }
};

class WukongDatabase final : public HeroKind<WukongData> {
    void ReadOwnFields(const Data& data, WukongData& stats) const override {
        data.Field("damageMainSkill", stats.damageMainSkill);
        data.Field("timeStunMainSkill", stats.timeStunMainSkill);
        data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
        data.Field("ratioDamageIntrinsic1", stats.ratioDamageIntrinsic1);
        data.Field("percentageIntrinsic2", stats.percentageIntrinsic2);
        data.Field("ratioDamageIntrinsic2", stats.ratioDamageIntrinsic2);
        data.Field("percentageIntrinsic3", stats.percentageIntrinsic3);
    }

    Values MainSkillValues(const WukongData& stats) const override {
        return {Damage(stats.damageMainSkill), Duration(stats.timeStunMainSkill)};
    }

    Values IntrinsicValues(const WukongData& stats, int intrinsic) const override {
        switch (intrinsic) {
            case 1: return {Chance(stats.percentageIntrinsic1), DamageRatio(stats.ratioDamageIntrinsic1)};
            case 2: return {Chance(stats.percentageIntrinsic2), DamageRatio(stats.ratioDamageIntrinsic2)};
            // The clones have a chance but no ratio, so this list is one shorter than the two
            // above.
            case 3: return {Chance(stats.percentageIntrinsic3)};
            default: return {};
        }
    }
};

// The one kind without main skill damage: its skill grows in duration instead, through
// `GrowOwnFields`.
class XRayDatabase final : public HeroKind<XRayData> {
    void ReadOwnFields(const Data& data, XRayData& stats) const override {
        data.Field("timeMainSkill", stats.timeMainSkill);
        data.Field("percentageIntrinsic1", stats.percentageIntrinsic1);
        data.Field("timeIntrinsic1", stats.timeIntrinsic1);
        data.Field("timeAdditionIntrinsic2", stats.timeAdditionIntrinsic2);
    }

    void GrowOwnFields(XRayData& stats, int level) const override {
        constexpr float kSecondsPerLevel = 0.5f;
        // Added to the time at level 1, which itself gains nothing: level 2 adds 0.5 seconds and
        // level 11 adds 0.5 * 10 = 5.
        stats.timeMainSkill += kSecondsPerLevel * static_cast<float>(level - 1);
    }

    Values MainSkillValues(const XRayData& stats) const override { return {Duration(stats.timeMainSkill)}; }

    Values IntrinsicValues(const XRayData& stats, int intrinsic) const override {
        // Intrinsic 3 has no field in the record, so it gets the empty default.
        switch (intrinsic) {
            case 1: return {Chance(stats.percentageIntrinsic1), Duration(stats.timeIntrinsic1)};
            case 2: return {Duration(stats.timeAdditionIntrinsic2)};
            default: return {};
        }
    }
};

template <class Kind>
std::unique_ptr<HeroDatabase> ReadKind(const Data& row) {
    // Made as the concrete kind because `ReadRecord` belongs to `HeroKind`, not to `HeroDatabase`.
    // The stats sit in the row's nested "data" object, while names and templates are read from the
    // row itself.
    auto hero = std::make_unique<Kind>();
    hero->ReadRecord(row["data"]);
    return hero;
}

/// None for a hero who is still to come.
std::unique_ptr<HeroDatabase> ReadKindOf(HeroID heroID, const Data& row) {
    // A new playable hero needs a case here; without one the row still loads, but as a hero who is
    // still to come.
    switch (heroID) {
        case HeroID::andor: return ReadKind<AndorDatabase>(row);
        case HeroID::arine: return ReadKind<ArineDatabase>(row);
        case HeroID::farios: return ReadKind<FariosDatabase>(row);
        case HeroID::voka: return ReadKind<VokaDatabase>(row);
        case HeroID::wukong: return ReadKind<WukongDatabase>(row);
        case HeroID::xRay: return ReadKind<XRayDatabase>(row);
        default: return nullptr;
    }
}

// Needs `heroID` to be set. `preview` is built first because the other names extend it.
void NamePictures(HeroDatabase& hero) {
    hero.preview = Format("cards/heroes/{0}", hero.heroID);
    hero.avatar = hero.preview + "_icons/avatar";
    hero.skill = hero.preview + "_icons/skill";
    for (std::size_t i = 0; i < hero.intrinsics.size(); ++i) {
        // Intrinsics are numbered from 1 while the array starts at 0, so element 0 gets the
        // picture ending in "intrinsic1".
        hero.intrinsics[i] = Format("{0}_icons/intrinsic{1}", hero.preview, i + 1);
    }
}

void ReadBattleParts(const Data& data, HeroDatabase& hero) {
    // Each default name contains the hero's ID, so a row needs to name a template only where it
    // departs from the pattern.
    hero.source = data.Get("source", TemplateName{Format("Hero_{0}", hero.heroID)});
    hero.sourceAuto = data.Get("sourceAuto", TemplateName{Format("HeroAuto_{0}", hero.heroID)});
    hero.skillSource = data.Get("skillSource", TemplateName{Format("HeroSkill_{0}", hero.heroID)});
    data.Field("voices", hero.voices);
    // Reported against the "voices" entry, so that the error points at the list itself.
    if (hero.voices.empty()) data["voices"].Fail("a hero needs at least one");
}

}  // namespace

void Read(const Data& data, std::unique_ptr<HeroDatabase>& hero) {
    // Read before all else, because it decides which class the entry is made of.
    const auto heroID = data["heroID"].As<HeroID>();
    hero = ReadKindOf(heroID, data);
    // Noted now, since the next line fills `hero` in either case and the difference could no
    // longer be seen from the pointer.
    const bool playable = hero != nullptr;
    if (!playable) hero = std::make_unique<HeroDatabase>();

    hero->heroID = heroID;
    data.Field("heroName", hero->heroName);
    // The cast hands over just the `Unlockable` part, which has its own reader.
    Read(data, static_cast<Unlockable&>(*hero));
    NamePictures(*hero);
    // Skipped for a hero who is still to come: `source` stays empty, which is what `commingSoon`
    // tests, and the row needs no voices.
    if (playable) ReadBattleParts(data, *hero);
}

}  // namespace hk
