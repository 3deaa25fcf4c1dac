/*
 * Builds the page on which the player picks towers for the line-up, with its cards, its slots and
 * the actions that pop over a card. The generic behaviour comes from templates that take
 * TowerLineup as their parameter; the code here adds what is particular to towers, such as the
 * model, rank and border. The builders fill the references that the Show methods later write
 * through. A tap on a free slot goes to the inventory, which makes the cards of towers outside the
 * line-up glow.
 */
#include "game/menu/lineups/tower_inventory.h"

#include "engine/scene/lifetime.h"
#include "game/menu/lineups/tower_info_popup.h"

namespace hk {
namespace {

constexpr Vec2 kCardSize{316, 300};
constexpr Vec2 kSlotSize{182, 220};
constexpr Vec2 kActionSize{280, 110};
constexpr Color kCommingSoonTint{0.5f, 0.5f, 0.5f};
constexpr float kHighlightSeconds = 2;

/// Leaves a model that is shown already alone, so that its animation runs on.
void ShowModel(ObjectPreviewRenderer& ren, const TowerDatabase& tower) {
    if (ren.source() != tower.preview.get()) ren.SetSource(tower.preview.get());
}

// Serves both the plain cards and the popped-over copy, since the addition is itself a
// TowerInventoryItem. Every reference that TowerInventoryItem::Show uses is set here, so a widget
// added to Show needs its counterpart in this function.
void AddFace(Object& face, TowerInventoryItem& card) {
    card.canvasGroup = face.Add<CanvasGroupExtension>();
    auto glow = kit::Highlight(face).Hidden();
    glow.Add<kit::Pulse>(0.03f, 0.5f);
    glow.Add<Lifetime>().seconds = kHighlightSeconds;
    card.highlightObj = glow;
    auto border = kit::Surface(face, "menu/cards/tower", kCardSize);
    // Show relies on this order: sprite 0 is the border of an unlocked tower and sprite 1 that of
    // a locked one.
    card.border =
        border.Add<ImageUI>(std::vector<std::string_view>{"menu/cards/tower", "menu/cards/tower_locked"});
    card.ren = kit::Box(face, "Model").At(0, 28).Scale(0.66f).Add<ObjectPreviewRenderer>();
    card.nameText = kit::Label(face, "Name", {}, 38).Dock(Align::Bottom, 58, {24, 0, 24, 14});
    card.rankDisplayItem = AddRankDisplay(face).At(Align::TopLeft, -4, 10).Scale(0.82f);
    card.lockObj = AddUnlockTag(face).At(Align::Bottom, 0, 72);
    card.equippedObj = AddEquippedMark(face);
}

void BuildCard(Object& root) {
    RectTransform::Of(root).SetSize(kCardSize);
    auto& card = root.Add<TowerInventoryItem>();
    AddFace(root, card);
    kit::Tappable(root).OnClick(card, &TowerInventoryItem::Select);
}

TowerInventoryItemAddition& AddActions(kit::Widget<GridLayout> cards) {
    using Addition = TowerInventoryItemAddition;
    const PopOver popOver = AddPopOver(cards, "TowerActions");
    auto& addition = popOver.anim.object().Add<Addition>();
    addition.anim = popOver.anim;
    AddFace(popOver.face, addition);
    kit::Tappable(popOver.face).OnClick(addition, &Addition::ShowInfo);
    addition.buttonUse = kit::Button(popOver.buttons, "Use", kit::Key("use"), kit::Go, kActionSize)
                             .OnClick(addition, &Addition::Use);
    // Leads to the info popup, just like a tap on the face. The rank itself is raised and paid for
    // there.
    addition.buttonRankUp =
        kit::Button(popOver.buttons, "RankUp", kit::Key("rank_up"), kit::Gold, kActionSize)
            .OnClick(addition, &Addition::ShowInfo);
    return addition;
}

TowerSlotItem& AddSlot(Object& slots, TowerInventory& inventory) {
    auto place = kit::Box(slots, "Place", kSlotSize);
    // The place's position among the slots numbers both of its pictures, so the place with index 0
    // holds "FreeSlot0" and "Slot0".
    const int index = place.object().siblingIndex();
    auto vacant = kit::Picture(place, "menu/cards/plot_empty", kSlotSize).Named(Format("FreeSlot{0}", index));
    kit::Tappable(vacant).OnClick(inventory, &TowerInventory::HintEquip);

    auto plot = kit::Picture(place, "menu/cards/plot", kSlotSize).Named(Format("Slot{0}", index));
    auto& slot = plot.Add<TowerSlotItem>();
    plot.Add<kit::Entrance>();
    // The vacant picture is a sibling of the plot, not its child, so it can be shown and hidden
    // independently of the plot.
    slot.background = vacant;
    slot.ren = kit::Box(plot, "Model").At(0, 22).Scale(0.52f).Add<ObjectPreviewRenderer>();
    slot.rankDisplayItem = AddRankDisplay(plot).Pin(Align::Bottom, 0, 30).Scale(0.86f);
    AddRemoveMark(plot);
    kit::Tappable(plot).OnClick(slot, &TowerSlotItem::Select);
    AddReplaceItem<TowerLineup>(place);
    return slot;
}

}  // namespace

void TowerLineup::ShowInfo(const TowerDatabase& tower) {
    // The popup is filled only after it has opened; if none comes back, nothing happens.
    if (auto* popup = Popup_UIs::OpenPopup<TowerInfoPopup>("TowerInfoPopup")) popup->Setup(&tower);
}

void TowerInventoryItem::Show(const TowerDatabase& tower) {
    InventoryItem::Show(tower);
    ShowModel(*ren, tower);
    rankDisplayItem->Setup(tower.rank());
    canvasGroup->SetColor(tower.commingSoon() ? kCommingSoonTint : kWhite);
    border->SetIndex(tower.unlocked() ? 0 : 1);
    nameText->SetText(tower.towerName());
    lockObj->Require<UnlockTag>().Setup(tower);
}

void TowerInventoryItem::Highlight() {
    // Reads the stored database, so the card must have been given its tower before this is called.
    if (!database->commingSoon()) highlightObj->SetActive(true);
}

void TowerSlotItem::Setup(const TowerDatabase* tower) {
    // Switches the empty plot for either case before the shared set-up runs: null shows it, a
    // tower hides it.
    background->SetActive(!tower);
    SlotItem::Setup(tower);
}

void TowerSlotItem::Show(const TowerDatabase& tower) {
    ShowModel(*ren, tower);
    rankDisplayItem->Setup(tower.rank());
}

void TowerInventory::HintEquip() {
    for (TowerInventoryItem* card : items) {
        // Towers that are still to come are left out by Highlight itself. A locked tower that is
        // already available does glow.
        if (!IsInLineup<TowerLineup>(*card->database)) card->Highlight();
    }
}

void BuildTowerInventory(Object& page) {
    // Static because the inventory keeps a pointer to the template after this function has
    // returned.
    static const Template kCard("TowerInventoryItem", BuildCard);
    auto& inventory = page.Add<TowerInventory>();
    const LineupPage parts = AddLineupPage(page, "lineup_towers", kSlotSize.y, kCardSize);
    parts.lineup.Add<TowerReplaceHandle>();
    // Slots are appended from first to last, so an index into slotItems follows the order of the
    // places on the page.
    for (int i = 0; i < TowerLineup::kSlotCount; ++i)
        inventory.slotItems.emplace_back(AddSlot(parts.slots, inventory));
    inventory.itemSource = &kCard;
    inventory.itemParent = parts.cards;
    inventory.itemAddition = AddActions(parts.cards);
}

}  // namespace hk
