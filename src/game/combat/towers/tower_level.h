#pragma once

#include "game/combat/core/unit_data.h"
#include "game/foundation/catalogue/tower_database.h"

namespace hk {

class Label;

/// A tower's level in battle and the stats of that level. The kinds differ only in their rows of
/// "catalogue/tower_levels.json". Every life starts at level 1.
class Tower_Data : public Base_Data, public ITowerLevels {
public:
    static constexpr int kMaxLevel = 20;

    explicit Tower_Data(const TowerDatabase& entry) : database(&entry) { data = &entry.record(); }

    const TowerDatabase* database;
    Ref<Label> levelText;
    /// At every `SetLevel`, also when the level stays the same.
    Signal<> onLevelChanged;

    int Level() const { return level_; }
    void SetLevel(int value);
    bool IsMaxLevel() const { return level_ >= kMaxLevel; }
    bool HasIntrinsic(int intrinsic) const { return database->IsUnlockIntrinsic(intrinsic); }
    std::unique_ptr<BaseData> CaculateData(int level) const final;

    /// The current stats, as the tower's own kind of record.
    template <class Record = AttackData>
    const Record& Stats() const {
        return currentData().As<Record>();
    }

    void OnObjectInited() final;

private:
    int level_ = 1;
};

/// The barracks, which also knows what its soldiers are worth at each level.
class Trooper_Data final : public Tower_Data {
public:
    using Tower_Data::Tower_Data;

    std::unique_ptr<BaseData> CaculateDataSoldier(int level) const;
};

/// The stats of one soldier of a barracks, which follow the level of the barracks.
class TrooperSoldier_Data final : public Base_Data {
public:
    /// Starts from the catalogue's barracks, so that the soldier's template can answer too.
    TrooperSoldier_Data();

    const TrooperDatabase* towerDatabase;

    std::unique_ptr<BaseData> CaculateData(int level) const;
    /// Also refills the hit points.
    void SetLevel(int level);
};

}  // namespace hk
