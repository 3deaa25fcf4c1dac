#pragma once

#include "game/foundation/boards/popups.h"
#include "game/foundation/widgets/object_preview_renderer.h"
#include "game/menu/lineups/lineup_parts.h"
#include "game/menu/lineups/perk_rows.h"

namespace hk {

/// All about one kind of tower, with the ways to unlock it or raise its rank.
class TowerInfoPopup final : public Component, public IPopup, public UnlockControls {
public:
    Ref<ObjectPreviewRenderer> ren;
    Ref<TowerRankDisplayItem> rankDisplayItem;
    Ref<Label> nameText;
    Ref<Label> damageText;
    Ref<Label> speedAttackText;
    Ref<Label> hpText;
    Ref<Object> hpObj;
    std::vector<Ref<TowerIntrinsicItem>> towerIntrinsicItems;
    Ref<Object> buttonUpgrade;
    Ref<Label> priceUpgradeText;
    /// Only a developer sees it.
    Ref<Object> buttonUpgradeMax;
    Ref<Object> maxRankObj;
    Ref<Object> buttonExit;
    const TowerDatabase* database = nullptr;

    void Setup(const TowerDatabase* tower);
    void Upgrade();
    /// Costs nothing.
    void UpgradeMax();
    void UnlockByCrystal();
    void Unlock();

private:
    void Start() override;
};

void BuildTowerInfoPopup(Object& root);

}  // namespace hk
