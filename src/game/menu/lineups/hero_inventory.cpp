/*
 * Builds the heroes' page and writes a hero's data into its cards, pop-over and slots.
 * `BuildHeroInventory` lays out the page and hands the `HeroInventory` a card template, the parent
 * for the cards, the slots and the pop-over; the cards themselves are made from the template once
 * the inventory starts. After that the templates of "lineup.h" decide when something is refreshed,
 * and they reach this code through the `Show` and `SetButtons` overrides, which do nothing but
 * update widgets.
 */
#include "game/menu/lineups/hero_inventory.h"

#include "game/foundation/text/text.h"
#include "game/menu/lineups/hero_popups.h"

namespace hk {
namespace {

constexpr Vec2 kCardSize{316, 390};
constexpr Vec2 kSlotSize{300, 340};
constexpr Vec2 kActionSize{172, 110};
constexpr float kCommingSoonBrightness = 0.4f;

// Cards and the pop-over share this face, since the pop-over's class derives from the card's. It
// has to set all the references that `HeroInventoryItem::Show` and its base use, because they are
// followed there without a check.
void AddFace(Object& face, HeroInventoryItem& card) {
    auto border = kit::Surface(face, "menu/cards/hero", kCardSize);
    // The order counts: `Show` picks index 0 for an unlocked hero and 1 for a locked one.
    card.border =
        border.Add<ImageUI>(std::vector<std::string_view>{"menu/cards/hero", "menu/cards/hero_locked"});
    auto icon = kit::Picture(face, "", {292, 292}).At(Align::Bottom, 0, 80);
    card.icon = icon;
    card.iconMaterial = icon.Add<ImageMaterial>();
    card.nameText = kit::Label(face, "Name", {}, 42).Dock(Align::Bottom, 62, {24, 0, 24, 16});
    const kit::Captioned level = kit::Tag(face, "Level", {}, kit::Purple, {128, 52});
    level.root.At(Align::TopLeft, -4, 4);
    card.levelText = level.label;
    card.lockObj = AddUnlockTag(face).At(Align::Bottom, 0, 82);
    card.equippedObj = AddEquippedMark(face);
}

void BuildCard(Object& root) {
    RectTransform::Of(root).SetSize(kCardSize);
    auto& card = root.Add<HeroInventoryItem>();
    AddFace(root, card);
    kit::Tappable(root).OnClick(card, &HeroInventoryItem::Select);
}

// The component goes on the pop-over's root, not on its face, so that `Follow` shows, hides and
// moves the face and the buttons together.
HeroInventoryItemAddition& AddActions(kit::Widget<GridLayout> cards) {
    using Addition = HeroInventoryItemAddition;
    const PopOver popOver = AddPopOver(cards, "HeroActions");
    auto& addition = popOver.anim.object().Add<Addition>();
    addition.anim = popOver.anim;
    AddFace(popOver.face, addition);
    kit::Tappable(popOver.face).OnClick(addition, &Addition::ShowInfo);

    const auto action = [&](const char* name, const char* key, kit::Tone tone, void (Addition::*method)()) {
        return kit::Button(popOver.buttons, name, kit::Key(key), tone, kActionSize).OnClick(addition, method);
    };
    addition.buttonInfo = action("Info", "info", kit::Blue, &Addition::ShowInfo);
    addition.buttonUse = action("Use", "use", kit::Go, &Addition::Use);
    addition.buttonRemove = action("Remove", "remove", kit::Danger, &Addition::Remove);
    // Unlocks nothing by itself: it opens the info popup, where the unlock controls are.
    addition.buttonUnlock = action("ShowUnlock", "unlock", kit::Gold, &Addition::ShowInfo);
    return addition;
}

// A slot has two layers. The place stays visible, while the banner on it carries the
// `HeroSlotItem` and is deactivated when the slot is free. The replace target therefore hangs on
// the place. The place's sibling index becomes the slot index given to `Replace`, so `slots` must
// hold nothing but places, in line-up order.
HeroSlotItem& AddSlot(Object& slots) {
    auto place = kit::Picture(slots, "menu/cards/banner_empty", kSlotSize).Named("Place");
    auto banner = kit::Picture(place, "menu/cards/banner", kSlotSize)
                      .Named(Format("Slot{0}", place.object().siblingIndex()));
    auto& slot = banner.Add<HeroSlotItem>();
    banner.Add<kit::Entrance>();
    slot.icon = kit::Picture(banner, "", {236, 236}).At(Align::Bottom, 0, 92);
    auto plate = kit::Picture(banner, "menu/cards/name_scroll").At(Align::Bottom, 0, 44);
    slot.levelText = kit::Ink(plate, "Level", {}, 36).Fill({40, 0, 40, 8});
    AddRemoveMark(banner);
    kit::Tappable(banner).OnClick(slot, &HeroSlotItem::Select);
    AddReplaceItem<HeroLineup>(place);
    return slot;
}

}  // namespace

void HeroLineup::ShowInfo(const HeroDatabase& hero) {
    if (auto* popup = Popup_UIs::OpenPopup<HeroInfoPopup>("HeroInfoPopup")) popup->Setup(&hero);
}

void HeroInventoryItem::Show(const HeroDatabase& hero) {
    InventoryItem::Show(hero);
    icon->SetSprite(hero.preview);
    // Both values are written on each pass, because the pop-over shows one hero after another and
    // would otherwise keep the look of the last.
    iconMaterial->SetFloat("_EffectAmount", hero.commingSoon() ? 1 : 0);
    iconMaterial->SetFloat("_BrightnessAmount", hero.commingSoon() ? kCommingSoonBrightness : 1);
    border->SetIndex(hero.unlocked() ? 0 : 1);
    nameText->SetText(hero.heroName);
    levelText->SetText(Text("hero_level", hero.level()));
    lockObj->Require<UnlockTag>().Setup(hero);
}

// The base has already set the Use button. An unlocked hero in the line-up gets Info and Remove,
// an unlocked one outside it gets Info, and a locked one gets only the unlock button.
void HeroInventoryItemAddition::SetButtons(bool unlocked, bool inLineup) {
    buttonRemove->SetActive(unlocked && inLineup);
    buttonInfo->SetActive(unlocked);
    buttonUnlock->SetActive(!unlocked);
}

void HeroSlotItem::Show(const HeroDatabase& hero) {
    icon->SetSprite(hero.preview);
    levelText->SetText(Text("hero_level", hero.level()));
}

void BuildHeroInventory(Object& page) {
    // Static because the inventory keeps a pointer to it and instantiates cards later, after this
    // function has returned.
    static const Template kCard("HeroInventoryItem", BuildCard);
    auto& inventory = page.Add<HeroInventory>();
    const LineupPage parts = AddLineupPage(page, "lineup_heroes", kSlotSize.y, kCardSize);
    // Sits on the frame around the slots, so a touch on the frame keeps replace mode going and one
    // elsewhere ends it.
    parts.lineup.Add<HeroReplaceHandle>();
    for (int i = 0; i < HeroLineup::kSlotCount; ++i) inventory.slotItems.emplace_back(AddSlot(parts.slots));
    inventory.itemSource = &kCard;
    inventory.itemParent = parts.cards;
    // The pop-over shares its parent with the cards, which lets `Follow` copy a card's local
    // position as it is.
    inventory.itemAddition = AddActions(parts.cards);
}

}  // namespace hk
