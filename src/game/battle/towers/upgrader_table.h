#pragma once

#include <vector>

#include "game/battle/towers/tower_handle.h"

namespace hk {

class TowerUpgradeChangeTarget;
class TowerUpgraderItem;
class TrooperControlItem;

/// The menu of a point that holds a tower. The first tap on an entry shows what it would do, and the
/// second does it.
class TowerUpgraderTable final : public TowerHandleTable {
public:
    Ref<TowerUpgradeChangeTarget> changeTarget;
    Ref<TrooperControlItem> trooperControl;
    /// The part that only a barracks has.
    Ref<Object> soldierControlObj;

    void Setup(TowerPoint* point) override;
    void Select(TowerUpgraderItem* item);
    void Reselect() { Select(nullptr); }

    /// Leaves only the entry on that object open to taps.
    void ActiveOnly(const Object& entry) const;
    void ActiveAll() const;

private:
    std::vector<TowerUpgraderItem*> items() const;

    Ref<TowerUpgraderItem> current_;
};

}  // namespace hk
