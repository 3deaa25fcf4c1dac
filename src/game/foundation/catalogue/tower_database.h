#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/catalogue/template_name.h"
#include "game/foundation/catalogue/tower_data.h"
#include "game/foundation/catalogue/unlockable.h"

namespace hk {

class Data;

/// The component of a tower's template that knows how the tower grows in battle. It answers without having
/// woken.
class ITowerLevels {
public:
    /// A fresh copy of the stats at an in-battle level.
    virtual std::unique_ptr<BaseData> CaculateData(int level) const = 0;

protected:
    ~ITowerLevels() = default;
};

/// A tower's entry in the catalogue: pictures, prices, and stats at the player's saved rank. Intrinsic i,
/// counted from 0, is the perk of rank i + 1.
class TowerDatabase : public Unlockable {
public:
    static constexpr int kIntrinsicCount = 6;

    TowerID towerID = TowerID::none;
    // Sprite names.
    std::string icon;
    std::array<std::string, kIntrinsicCount> iconRank;
    /// The model that the menu shows.
    TemplateName preview;
    /// The tower in battle; none while the tower is still to come.
    TemplateName source;
    /// The crystals for the step to the next rank, from rank 1 on.
    std::vector<int> rankPrices;
    /// The gold for each in-battle level, from level 1 on; later levels cost as much as the last.
    std::vector<int> levelPrices;

    virtual ~TowerDatabase() = default;

    int rank() const;
    void SetRank(int rank) const;
    static int rankMax();
    bool isMaxRank() const { return rank() >= rankMax(); }
    /// The crystals that the next rank costs; 0 at the highest.
    int priceUpgrade() const;

    /// The gold that building (level 1) or the upgrade to `level` costs.
    virtual int GetPrice(int level) const;
    int priceBuild() const { return GetPrice(1); }

    bool unlocked() const;
    void Unlock() const;
    bool commingSoon() const { return !source; }

    static int GetRankUnlockIntrinsic(int intrinsic) { return intrinsic + 1; }
    bool IsUnlockIntrinsic(int intrinsic) const { return rank() >= GetRankUnlockIntrinsic(intrinsic); }

    /// The stats at rank 1, which the tower's template carries. An entry that is coming soon has none.
    const TowerData& record() const { return *record_; }
    /// A fresh copy of the stats at the saved rank.
    virtual std::unique_ptr<TowerData> GetData() const;
    /// The stats that the menus show.
    virtual std::unique_ptr<AttackData> GetDataDisplay() const { return GetData(); }
    /// `GetData` by value, as the tower's own kind of record.
    template <class Record>
    Record Stats() const {
        return GetData()->As<Record>();
    }

    std::string towerName() const;
    /// `level` is the in-battle level, for the perks whose numbers follow it.
    virtual std::string GetIntrinsicDescribe(int intrinsic, int level) const;

protected:
    /// What a stat that grows by `stepPerRank` is multiplied by at the saved rank.
    float RankFactor(float stepPerRank) const;

    static constexpr float kDamagePerRank = 0.15f;

private:
    friend void Read(const Data& data, std::unique_ptr<TowerDatabase>& tower);

    std::unique_ptr<TowerData> record_;
};

/// The barracks, whose strength lies in its soldiers.
class TrooperDatabase final : public TowerDatabase {
public:
    AttackData soldierBaseData;

    /// A fresh copy of a soldier's stats at the saved rank, with the perks applied.
    std::unique_ptr<AttackData> GetDataSoldier() const;

    int GetPrice(int level) const override;
    std::unique_ptr<AttackData> GetDataDisplay() const override { return GetDataSoldier(); }
    std::string GetIntrinsicDescribe(int intrinsic, int level) const override;
};

/// Reads a row of towers.json into the kind of entry that its tower needs.
void Read(const Data& data, std::unique_ptr<TowerDatabase>& tower);

}  // namespace hk
