#pragma once

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/widgets/canvas_group_extension.h"
#include "game/foundation/widgets/object_preview_renderer.h"
#include "game/menu/lineups/lineup_parts.h"
#include "game/menu/lineups/perk_rows.h"

namespace hk {

class TowerInventoryItem;
class TowerInventoryItemAddition;

/// The towers as a `Kind` of "lineup.h".
struct TowerLineup {
    using ID = TowerID;
    using Database = TowerDatabase;
    using Card = TowerInventoryItem;
    using Addition = TowerInventoryItemAddition;

    static constexpr int kSlotCount = 5;
    static constexpr EventID kSelectedChanged = EventID::TowersSelectedChanged;
    static constexpr EventID kReplacementChanged = EventID::TowerReplacementChanged;
    static constexpr EventID kUnlocked = EventID::TowerUnlocked;
    static constexpr EventID kUpgraded = EventID::TowerRankChanged;

    static constexpr auto Catalogue = ResourcesData::GetTowerDatabases;
    static constexpr auto Find = ResourcesData::GetTowerDatabase;
    static constexpr auto Selected = GameDatas::towersSelected;
    static constexpr auto Add = GameDatas::AddTowerSelected;
    static constexpr auto Remove = GameDatas::RemoveTowerSelected;
    static constexpr auto Replace = GameDatas::ReplaceTowerSelected;

    static TowerID IdOf(const TowerDatabase& tower) { return tower.towerID; }
    static void ShowInfo(const TowerDatabase& tower);
};

using TowerReplaceItem = ReplaceItem<TowerLineup>;

/// Replace mode of the towers' page. `TowerReplace` is the tower that waits for the slot it is to take.
class TowerReplaceHandle final : public ReplaceHandle<TowerLineup> {
public:
    static TowerID TowerReplace() { return Waiting(); }
    static void TowerReplace(TowerID tower) { SetWaiting(tower); }
};

class TowerInventoryItem : public InventoryItem<TowerLineup> {
public:
    Ref<ObjectPreviewRenderer> ren;
    Ref<TowerRankDisplayItem> rankDisplayItem;
    Ref<CanvasGroupExtension> canvasGroup;
    Ref<ImageUI> border;
    Ref<Label> nameText;
    Ref<Object> highlightObj;

    /// Glows for a moment, unless the tower is still to come.
    void Highlight();

protected:
    void Show(const TowerDatabase& tower) override;
};

class TowerInventoryItemAddition final : public InventoryItemAddition<TowerLineup> {
public:
    Ref<Object> buttonRankUp;

private:
    void SetButtons(bool unlocked, bool inLineup) override { buttonRankUp->SetActive(unlocked && inLineup); }
};

class TowerSlotItem final : public SlotItem<TowerLineup> {
public:
    Ref<ObjectPreviewRenderer> ren;
    Ref<TowerRankDisplayItem> rankDisplayItem;
    /// Shown in its stead while the slot is free.
    Ref<Object> background;

    void Setup(const TowerDatabase* tower) override;

private:
    void Show(const TowerDatabase& tower) override;
};

class TowerInventory final : public Inventory<TowerLineup> {
public:
    /// Highlights the towers that are not in the line-up.
    void HintEquip();
};

void BuildTowerInventory(Object& page);

}  // namespace hk
