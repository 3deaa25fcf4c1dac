#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/catalogue/template_name.h"
#include "game/foundation/state/ids.h"

namespace hk {

class Data;

/// What the picked copies of one talent add up to; empty while none has been picked. The first value is the
/// talent's percentage; the gold-drop talents go on with the gold and the number of coins.
using TalentValues = std::vector<float>;

/// A talent's entry in the catalogue. A talent changes no unit: the units ask for its summed values.
class TalentDatabase {
public:
    TalentID talentID{};
    /// A sprite name.
    std::string icon;
    /// Its weight in the draw; 0 is never drawn.
    int percentageSpawn = 100;
    /// In the towers' pool, or else in the heroes'.
    bool isTower = false;

    virtual ~TalentDatabase() = default;

    virtual std::string talentName() const;
    virtual std::string talentDescribe() const;
    /// Adds one copy of the talent.
    virtual void AddValues(TalentValues& values) const = 0;
};

/// Brings an ally the moment it is picked.
class TalentDatabase_summon final : public TalentDatabase {
public:
    TemplateName summonerSource;
    std::string summonerName;

    std::string talentName() const override { return summonerName; }
    std::string talentDescribe() const override;
    void AddValues(TalentValues& /*values*/) const override {}
};

/// Gives one item for this battle the moment it is picked.
class TalentDatabase_item final : public TalentDatabase {
public:
    ItemID itemID = ItemID::none;

    std::string talentName() const override;
    std::string talentDescribe() const override;
    void AddValues(TalentValues& /*values*/) const override {}
};

/// How many talents a deal takes from the towers' pool, and how many from the heroes'.
inline constexpr int kTalentsDealtFromEachPool = 2;

/// Reads a row of talents.json into the kind of entry that its talent needs.
void Read(const Data& data, std::unique_ptr<TalentDatabase>& talent);
/// Refuses a list, read from `rows`, in which a pool holds too few talents with a weight for a deal.
void CheckPools(const Data& rows, const std::vector<const TalentDatabase*>& talents);

}  // namespace hk
