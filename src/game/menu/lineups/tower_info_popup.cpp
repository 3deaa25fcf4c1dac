/*
 * Builds the popup about one tower and runs its upgrade and unlock buttons. BuildTowerInfoPopup
 * creates the widgets and stores them in the component, and Setup fills them from a tower and
 * chooses which actions to show. The button handlers change the database but leave the display
 * alone: the listeners from Start run Setup again when a rank changes or a tower is unlocked. The
 * handlers use the stored database without a null test, so Setup must have been given a tower
 * first.
 */
#include "game/menu/lineups/tower_info_popup.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/tower_database.h"
#include "game/foundation/state/game_purchaser.h"
#include "game/foundation/state/game_settings.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

/// Towers that cannot be hurt have this many hit points for form's sake.
constexpr float kTokenHp = 10;

/// To one decimal.
float AttacksPerSecond(float timeAttack) {
    // Rounds in tenths and then scales back: a time of 0.35 gives 10 / 0.35 = 28.57, so 29 and
    // finally 2.9.
    return static_cast<float>(RoundToInt(10 / timeAttack)) / 10;
}

void AddSummary(Object& dialog, TowerInfoPopup& popup) {
    constexpr float kWidth = 552;
    auto summary = kit::Row(dialog, 20);
    auto card = kit::Picture(summary, "menu/cards/tower");
    popup.ren = kit::Box(card, "Model").At(0, 32).Scale(0.72f).Add<ObjectPreviewRenderer>();
    popup.rankDisplayItem = AddRankDisplay(card).At(Align::Bottom, 0, 8);
    popup.rankDisplayItem->rankText->object().SetName("TowerRank");
    auto facts = kit::Column(summary, 14);
    popup.damageText = AddStat(facts, "TowerDamage", "sword", "damage", kWidth);
    popup.speedAttackText = AddStat(facts, "TowerSpeed", "bolt", "attacks_per_second", kWidth);
    popup.hpText = AddStat(facts, "TowerHp", "heart", "health", kWidth);
    // The parent of the number's label, so that Setup can hide more of the health entry than the
    // number alone.
    popup.hpObj = popup.hpText->object().parent();
}

}  // namespace

void TowerInfoPopup::Start() {
    for (const EventID event : {EventID::TowerRankChanged, EventID::TowerUnlocked}) {
        // Passes the stored tower in again. Before the first Setup that is null, and the call
        // returns without touching a widget.
        EventDispatcher::AddEvent(event, *this, [this] { Setup(database); });
    }
}

void TowerInfoPopup::Setup(const TowerDatabase* tower) {
    database = tower;
    if (!tower) return;
    const auto stats = tower->GetDataDisplay();
    ren->SetSource(tower->preview.get());
    rankDisplayItem->Setup(tower->rank());
    nameText->SetText(tower->towerName());
    damageText->SetText(Format("{0}", stats->damage));
    speedAttackText->SetText(Format("{0}", AttacksPerSecond(stats->timeAttack)));
    hpText->SetText(Format("{0}", stats->maxHp));
    // Strictly greater, so a tower with exactly 10 hit points shows no health and one with 11
    // does.
    hpObj->SetActive(stats->maxHp > kTokenHp);
    for (TowerIntrinsicItem* row : towerIntrinsicItems) row->Setup(tower);

    // Decides what the row of actions offers. An unlocked tower below the top rank gets the
    // upgrade button, one at the top rank gets the ribbon instead, and a locked one gets neither.
    const bool canRise = tower->unlocked() && !tower->isMaxRank();
    priceUpgradeText->SetText(Format("{0} {1}", TextIcon::crystal, tower->priceUpgrade()));
    buttonUpgrade->SetActive(canRise);
    buttonUpgradeMax->SetActive(canRise && GameSettings::Developer());
    maxRankObj->SetActive(tower->unlocked() && tower->isMaxRank());
    ShowUnlockControls(*tower, tower->unlocked());
}

void TowerInfoPopup::Upgrade() {
    // The rank rises only inside the callback handed to the purchase. There is no test for the top
    // rank here, because Setup hides the button once it is reached.
    GamePurchaser::UseCrystal(database->priceUpgrade(), [this] {
        database->SetRank(database->rank() + 1);
        AudioManager::PlaySoundStatic("upgrade_success");
    });
}

void TowerInfoPopup::UpgradeMax() {
    while (!database->isMaxRank()) database->SetRank(database->rank() + 1);
}

void TowerInfoPopup::UnlockByCrystal() {
    // Shares Unlock with the second callback given to AddUnlockControls, so both ways end in the
    // same sound and effect.
    GamePurchaser::UseCrystal(database->priceUnlock, [this] { Unlock(); });
}

void TowerInfoPopup::Unlock() {
    database->Unlock();
    AudioManager::PlaySoundStatic("unlock");
    ShowSuccess(ren->object());
}

void BuildTowerInfoPopup(Object& root) {
    // Comes first because the dialog, the summary and the buttons all store their references in
    // this component or bind their clicks to it.
    auto& popup = root.Add<TowerInfoPopup>();
    auto dialog = AddInfoDialog(root, "TowerName", popup.nameText);
    popup.buttonExit = dialog.object().Find("Close");
    AddSummary(dialog, popup);
    popup.towerIntrinsicItems = AddTowerIntrinsics(dialog, kInfoWidth);

    auto actions = kit::Row(dialog).Size(kInfoWidth, 130);
    popup.buttonUpgrade = kit::Button(actions, "Upgrade", "upgrade", {}, kit::Gold, {460, 130})
                              .OnClick(popup, &TowerInfoPopup::Upgrade);
    popup.priceUpgradeText = kit::CaptionOf(*popup.buttonUpgrade);
    popup.buttonUpgradeMax = kit::Button(actions, "UpgradeMax", kit::Key("rank_max"), kit::Quiet, {300, 130})
                                 .OnClick(popup, &TowerInfoPopup::UpgradeMax);
    popup.maxRankObj = kit::Ribbon(actions, kit::Key("rank_max"), 560, kit::Gold).root.Named("MaxRank");
    popup.AddUnlockControls(
        actions, [&popup] { popup.UnlockByCrystal(); }, [&popup] { popup.Unlock(); });
}

}  // namespace hk
