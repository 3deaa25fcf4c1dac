/*
 * Implements the entries of the upgrade menu. TowerUpgraderTable passes them the open point
 * through Setup, shows their question through Confirm on the first tap and runs Action on the
 * second. Entries based on TowerUpgraderItem also listen to the tower's level and set themselves
 * up again when it changes. The priority button and the rally handle stand outside this two-tap
 * scheme and act at once.
 */
#include "game/battle/towers/upgrader_items.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/towers/info_popup.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/towers/tower_prices.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/combat/allies/barracks.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

constexpr float kUpgradeCooldown = 0.5f;
/// The levels at which a tower changes its look, which the menu would hide.
constexpr std::array kMilestones{2, 5, 10, 20};
/// In the order of `TypeFindTarget`.
constexpr std::array<std::string_view, 4> kPriorityKeys{"nearest", "exitMost", "weakest", "strongest"};

}  // namespace

TowerUpgraderTable& TowerUpgraderItem::table() const {
    // An entry must sit below a TowerUpgraderTable, since the result is dereferenced unchecked.
    return *object().GetInParent<TowerUpgraderTable>();
}

Tower_Data* TowerUpgraderItem::tower() const {
    return towerPoint ? towerPoint->data() : nullptr;
}

void TowerUpgraderItem::Setup(TowerPoint* point) {
    // Uses the remembered tower, because the point may have been cleared since and would no longer
    // lead to it. Removing before adding also keeps Reload on the same tower from subscribing
    // twice.
    if (followed_) followed_->onLevelChanged.Remove(*this);
    towerPoint = point;
    followed_ = tower();
    if (followed_) followed_->onLevelChanged.Add(*this, &TowerUpgraderItem::Reload);
}

void TowerUpgraderItem::Select() {
    if (activate_) table().Select(this);
}

void TowerUpgraderItem::ShowInfo(TowerInfoPopupInGame& infoPopup, bool shown, bool showNext) const {
    if (!shown || !tower()) return infoPopup.Off();
    infoPopup.Setup(*tower()->database, tower()->Level(), showNext);
    infoPopup.Follow(object());
}

void UpgradeItemLoading::OnEnable() {
    // IELoad lowers the flag only at its end. If closing the menu cuts it short, the flag would
    // stay up and the upgrade entry would go on ignoring taps.
    isLoading_ = false;
    loader->fillAmount = 0;
}

void UpgradeItemLoading::Action(float time) {
    // An older countdown left running would lower the flag before the new one is over.
    StopAllRoutines();
    StartRoutine(IELoad(time));
}

Routine UpgradeItemLoading::IELoad(float time) {
    isLoading_ = true;
    co_await Tween(time, [this](float share) { loader->fillAmount = 1 - share; });
    isLoading_ = false;
}

void UpgradeItem::Start() {
    EventDispatcher::AddEvent(EventID::GoldChanged, *this, &UpgradeItem::SetState);
}

void UpgradeItem::Setup(TowerPoint* point) {
    TowerUpgraderItem::Setup(point);
    infoPopup->Off();
    if (point) point->ShowNextRange(false);
    SetState();
}

bool UpgradeItem::enoughGold() const {
    return GamePlay_Data::Gold() >= towerPoint->priceUpgrade();
}

void UpgradeItem::SetState() {
    // Gold can change while the menu is closed, and then there is no tower to price.
    if (!tower()) return;
    ShowPrice(*upgradeText, towerPoint->priceUpgrade());
    object().SetActive(!tower()->IsMaxLevel());
    maxObj->SetActive(tower()->IsMaxLevel());
}

void UpgradeItem::Select() {
    // A tap during the pause is dropped before the table sees it, so it counts neither as a first
    // nor as a second tap.
    if (!loading->isLoading()) TowerUpgraderItem::Select();
}

void UpgradeItem::Confirm(bool value) {
    TowerUpgraderItem::Confirm(value);
    ShowInfo(*infoPopup, value, true);
    if (towerPoint) towerPoint->ShowNextRange(value);
}

void UpgradeItem::Action(TowerPoint& point) {
    if (!enoughGold()) return ShowNotEnoughGold(point);

    const Tower_Data& data = *point.data();
    // Range and price are read before the upgrade, because both calls answer for the current
    // level. With 200 gold and a price of 120, 80 must remain; read afterwards, the price would be
    // that of the following level.
    const float oldRange = data.Stats().range;
    const int price = point.priceUpgrade();
    point.Upgrade();
    GamePlay_Data::SetGold(GamePlay_Data::Gold() - price);
    point.ShowRangeScaler(oldRange, data.Stats().range);

    if (!data.IsMaxLevel()) {
        loading->Action(kUpgradeCooldown);
        // Takes back the choice, so that another level needs two taps again.
        table().Reselect();
    }
    // Tests the level just reached: going from 4 to 5 closes the menu, going from 5 to 6 leaves it
    // open.
    if (std::ranges::count(kMilestones, data.Level()) > 0) table().Setup(nullptr);
}

void MaxItem::Setup(TowerPoint* point) {
    TowerUpgraderItem::Setup(point);
    if (point) point->ShowNextRange(false);
    SetState();
}

void MaxItem::SetState() const {
    if (tower()) object().SetActive(!tower()->IsMaxLevel());
}

void MaxItem::Confirm(bool value) {
    TowerUpgraderItem::Confirm(value);
    ShowInfo(*infoPopup, value, false);
}

void MaxItem::Action(TowerPoint& /*point*/) {
    // The second tap changes nothing on the tower. It only clears the choice, which hides the card
    // through Confirm.
    table().Reselect();
}

void SellItem::Setup(TowerPoint* point) {
    TowerUpgraderItem::Setup(point);
    if (point) costText->SetText(std::to_string(point->cost()));
}

void SellItem::Action(TowerPoint& point) {
    // The refund is read before Clear, after which cost() would be 0. The table sees the freed
    // point after this action and closes the menu.
    GamePlay_Data::SetGold(GamePlay_Data::Gold() + point.cost());
    point.Clear();
    AudioManager::PlaySoundStatic("tower_sell");
    EffectManager::GoldPop(object());
}

void TowerUpgradeChangeTarget::Setup(TowerPoint& point) {
    towerPoint_ = point;
    SetState();
}

void TowerUpgradeChangeTarget::SetState() const {
    icon->SetIndex(static_cast<int>(towerPoint_->typeFindTarget()));
}

void TowerUpgradeChangeTarget::ChangeTarget() const {
    // Read anew on each call, so the notice names the priority that really holds after the change.
    // From 3, "strongest", the step gives 4 % 4 = 0, "nearest". A tower that does not aim stays at
    // "nearest".
    const auto priority = [this] { return static_cast<std::size_t>(towerPoint_->typeFindTarget()); };
    towerPoint_->SetTypeFindTarget(static_cast<TypeFindTarget>((priority() + 1) % kPriorityKeys.size()));
    towerPoint_->ResetTarget();
    SetState();
    ShowTowerNotice(*towerPoint_, Text(kPriorityKeys[priority()]));
    Require<Animator>().Restart("poc");
}

void TrooperControlItem::Setup(TowerPoint& point) {
    towerPoint_ = point;
}

void TrooperControlItem::CloseMenu() const {
    object().GetInParent<TowerUpgraderTable>()->Setup(nullptr);
}

void TrooperControlItem::OnSelect(bool selected) {
    ObjectItem::OnSelect(selected);
    if (!selected) return;
    CloseMenu();
    // Has to follow CloseMenu, which hides the range of the point it leaves. towerPoint_ is still
    // set, because closing the table does not touch this item.
    towerPoint_->ShowRange(true);
}

Object* TrooperControlItem::CreateObject() {
    CloseMenu();
    // Checked at the moment of dragging, since the point may be empty or hold a tower without
    // troops; then there is nothing to drag.
    const bool stands = !towerPoint_->free() && towerPoint_->Tower()->Get<Trooper_Attack>();
    return stands ? &TrooperDragObject::ShowFor(*towerPoint_) : nullptr;
}

}  // namespace hk
