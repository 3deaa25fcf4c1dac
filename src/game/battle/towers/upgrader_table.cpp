/*
 * Moves the upgrade menu between points and turns taps on its entries into a question first and an
 * action second.
 */
#include "game/battle/towers/upgrader_table.h"

#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/upgrader_items.h"
#include "game/combat/allies/barracks.h"

namespace hk {

std::vector<TowerUpgraderItem*> TowerUpgraderTable::items() const {
    return object().GetAllInChildren<TowerUpgraderItem>();
}

void TowerUpgraderTable::Setup(TowerPoint* point) {
    // A locked menu refuses to close as well as to move.
    if (lockPoint) return;
    // The old choice and range are withdrawn before the move, while the entries and the table
    // still refer to the old point.
    Select(nullptr);
    if (towerPoint) towerPoint->ShowRange(false);
    MoveTo(point);
    for (TowerUpgraderItem* item : items()) item->Setup(point);
    if (!point) return;

    point->ShowRange(true);
    changeTarget->Setup(*point);
    trooperControl->Setup(*point);
    soldierControlObj->SetActive(point->Tower()->Get<Trooper_Attack>() != nullptr);
    ArrangeButtons();
}

void TowerUpgraderTable::Select(TowerUpgraderItem* item) {
    if (current_) current_->Confirm(false);
    // A new entry replaces the choice and stops here; only a repeated tap goes on to Action.
    if (!item || item != current_) {
        current_ = item;
        if (item) item->Confirm(true);
        return;
    }
    // Kept in hand, since the action may close the menu.
    TowerPoint* point = towerPoint;
    if (!point || point->free()) return;
    item->Action(*point);
    // Selling frees the point, which leaves this menu without a tower.
    if (point->free()) Setup(nullptr);
}

void TowerUpgraderTable::ActiveOnly(const Object& entry) const {
    for (TowerUpgraderItem* item : items()) item->Activate(&item->object() == &entry);
}

void TowerUpgraderTable::ActiveAll() const {
    for (TowerUpgraderItem* item : items()) item->Activate(true);
}

}  // namespace hk
