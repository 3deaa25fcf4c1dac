/*
 * Runs the build menu, whose buttons hold the towers of the player's line-up. Opening the menu on
 * a point arranges the buttons; a first tap previews a tower there and shows its card, and a
 * second tap on the same button builds it and closes the menu. The table tracks the chosen button,
 * while each button checks the price and takes the gold.
 */
#include "game/battle/towers/builder_table.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/info_popup.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/tower_prices.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/text/text.h"

namespace hk {

void TowerBuilderItem::Start() {
    EventDispatcher::AddEvent(EventID::GoldChanged, *this, &TowerBuilderItem::SetState);
}

void TowerBuilderItem::Setup(TowerID towerID) {
    const TowerDatabase* entry = ResourcesData::GetTowerDatabase(towerID);
    // A saved line-up may name a tower that this version cannot build.
    database_ = entry && !entry->commingSoon() ? entry : nullptr;
    object().SetName(Format("Build_{0}", active() ? towerID : TowerID::none));
    if (active()) icon->SetSprite(database_->icon);
    SetState();
    activeObj->SetActive(active());
    lockObj->SetActive(!active());
}

// Runs on each change of gold as well as from Setup, so the icon turns grey or regains its colour
// while the menu is open.
void TowerBuilderItem::SetState() {
    if (!active()) return;
    ShowPrice(*priceText, database_->priceBuild());
    icon->grey = !enoughGold();
}

bool TowerBuilderItem::enoughGold() const {
    return GamePlay_Data::Gold() >= database_->priceBuild();
}

void TowerBuilderItem::Select() {
    // Two separate conditions: activate_ says whether taps are allowed at present, active()
    // whether the slot holds a tower.
    if (!activate_) return;
    if (active()) {
        object().GetInParent<TowerBuilderTable>()->Select(this);
    } else {
        GameNotice::PushDescription(Text("notice_equip_tower"), position());
    }
}

void TowerBuilderItem::Try(TowerPoint& point) const {
    if (activate_ && active()) point.Try(*database_);
}

void TowerBuilderItem::Confirm(bool value) {
    confirmObj->SetActive(value && active());
}

void TowerBuilderItem::Build(TowerPoint& point) const {
    if (!activate_ || !active()) return;
    if (!enoughGold()) {
        ShowNotEnoughGold(point);
    } else if (point.Build(*database_)) {
        // With 100 gold and a price of 70, a successful build leaves 30; a refused one leaves 100.
        GamePlay_Data::SetGold(GamePlay_Data::Gold() - database_->priceBuild());
    }
}

void TowerBuilderTable::LoadLineUp() {
    const std::vector<TowerID> lineUp = GameSetup::towersSelected();
    const auto slots = object().GetAllInChildren<TowerBuilderItem>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Setup(i < lineUp.size() ? lineUp[i] : TowerID::none);
        // If the line-up names a tower twice, emplace keeps the first slot. This also makes a
        // repeated load harmless to the map.
        if (slots[i]->active()) items_.emplace(lineUp[i], slots[i]);
    }
}

void TowerBuilderTable::Setup(TowerPoint* point) {
    if (lockPoint) return;
    Select(nullptr);
    // Must come before MoveTo, which overwrites towerPoint; the old point would otherwise keep its
    // preview.
    if (towerPoint) towerPoint->RemoveTry();
    MoveTo(point);
    if (point) SortElement();
}

void TowerBuilderTable::Select(TowerBuilderItem* item) {
    if (current_) current_->Confirm(false);
    // Compared before current_ is overwritten. Tapping A, then B, then B again previews A,
    // previews B and builds B.
    const bool secondTap = item && item == current_;
    current_ = item;
    if (!item || !towerPoint) return infoPopup->Off();

    if (secondTap) {
        item->Build(*towerPoint);
        // Runs whether or not the build succeeded, so a tap without enough gold also closes the
        // menu, unless lockPoint holds it open.
        Setup(nullptr);
    } else {
        item->Try(*towerPoint);
        item->Confirm(true);
        infoPopup->Setup(*item->database(), 1, false);
        infoPopup->Follow(item->object());
    }
}

TowerBuilderItem* TowerBuilderTable::GetItem(TowerID towerID) {
    // The menu is created hidden, so it may be asked for an item before Awake has loaded the
    // line-up.
    if (items_.empty()) LoadLineUp();
    const auto found = items_.find(towerID);
    return found == items_.end() ? nullptr : found->second.get();
}

void TowerBuilderTable::ActiveOnly(TowerID towerID) {
    if (items_.empty()) LoadLineUp();
    for (const auto& [id, item] : items_) item->Activate(id == towerID);
}

void TowerBuilderTable::ActiveAll() {
    for (const auto& [id, item] : items_) item->Activate(true);
}

}  // namespace hk
