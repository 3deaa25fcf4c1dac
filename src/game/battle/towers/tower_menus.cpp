/*
 * Assembles the build menu, the upgrade menu and the information card that they share, and
 * connects their components. Each menu is a hidden root with a ring inside, and the buttons are
 * added to the ring and to the table's list together. That list's order decides where the buttons
 * stand once the menu opens. AddTowerMenus puts everything under one TowerHandle, through which a
 * tapped tower point later finds its menu.
 */
#include "game/battle/towers/tower_menus.h"

#include "engine/animation/animator.h"
#include "game/battle/towers/builder_table.h"
#include "game/battle/towers/info_popup.h"
#include "game/battle/towers/upgrader_items.h"
#include "game/battle/towers/upgrader_table.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

// The line-up is matched to these slots by index, so towers beyond the fifth get no button.
constexpr int kBuildSlots = 5;
constexpr float kButtonSize = 150;
constexpr float kIconSize = 84;
// The shared radius is in world units, whereas positions inside the menu are in art units.
constexpr float kRadius = TowerHandleTable::kRadius * kArtUnitsPerWorldUnit;

using Piece = kit::Widget<RectTransform>;

/// A part of the menus' sheet at its own size, with its pivot in the middle of the parent.
kit::Widget<Image> Art(Object& parent, const std::string& part) {
    const auto picture = kit::Picture(parent, "ui/tower_menu/" + part);
    // Shifting the picture by its bounds' centre brings the pivot, not the visible middle, onto
    // the parent's middle. Parts drawn around a common pivot thus line up when stacked.
    const Vec2 offset = picture->sprite->bounds.center();
    return picture.At(offset.x, offset.y);
}

/// A closed menu with its wooden ring.
template <class Table>
Table& AddTable(Object& parent, std::string name) {
    const Piece root = kit::Box(parent, std::move(name)).Hidden();
    // Kept apart from the root so that MoveTo can pull the ring onto the screen while the root
    // stays at the tower point.
    const Piece ring = kit::Box(root, "Ring");
    ring.Add<kit::Entrance>();
    Art(ring, "ring");
    auto& table = root.Add<Table>();
    table.ring = ring;
    return table;
}

/// A round button's face, at the top of the ring until the menu opens.
Piece Medallion(TowerHandleTable& table, std::string name) {
    const Piece button = kit::Box(*table.ring, std::move(name), Vec2(kButtonSize)).At(0, kRadius);
    Art(button, "slot");
    // The order of these calls is the order around the ring, counter-clockwise from the top, so
    // moving a call in the menu functions below moves its button.
    table.buttons.push_back(button);
    return button;
}

/// The tick that asks for the second tap.
Piece ConfirmMark(Object& button) {
    // Stays hidden until the entry is chosen, when the table or entry that owns it switches it on.
    const Piece mark = kit::Box(button, "Confirm", Vec2(kButtonSize)).Hidden();
    kit::Glow(mark, 250, kit::kGood);
    Art(mark, "slot_go");
    Art(mark, "check").Add<kit::Pulse>(0.14f, 0.7f);
    mark.Add<kit::Entrance>();
    return mark;
}

Piece Tag(Object& button) {
    // The button reaches 75 below its middle, so a tag 52 high set at -72 straddles the lower
    // edge.
    return kit::Surface(button, "ui/tower_menu/tag", {144, 52}).At(0, -72)->rectTransform();
}

kit::Widget<Label> PriceTag(Object& button, std::string name) {
    const Piece tag = Tag(button);
    kit::Icon(tag, "gold", 44).At(Align::Left, 5);
    return kit::Label(tag, std::move(name), {}, 32).Fill({48, 4, 12, 4});
}

void AddBuildSlot(TowerHandleTable& table) {
    const Piece button = Medallion(table, "Build");
    auto& item = button.Add<TowerBuilderItem>();
    kit::Tappable(button).OnClick(item, &TowerBuilderItem::Select);

    // The lock sits beside the filled part, not within it, because TowerBuilderItem::Setup shows
    // exactly one of the two.
    item.lockObj = kit::Icon(button, "lock", 64).Tint(kit::kMuted);
    const Piece filled = kit::Box(button, "Tower", Vec2(kButtonSize));
    item.activeObj = filled;
    item.icon = kit::Picture(filled, "", Vec2(142)).At(0, 2);
    // The tick and the price are children of the filled part, so they vanish with it in an empty
    // slot.
    item.confirmObj = ConfirmMark(filled);
    item.priceText = PriceTag(filled, "BuildPrice");
}

TowerBuilderTable& AddBuildMenu(Object& parent, TowerInfoPopupInGame& infoPopup) {
    auto& table = AddTable<TowerBuilderTable>(parent, "BuildMenu");
    table.infoPopup = infoPopup;
    for (int i = 0; i < kBuildSlots; ++i) AddBuildSlot(table);
    return table;
}

// Entry must be a component with a Select method to take the tap and a confirmObj to receive the
// tick.
template <class Entry>
Entry& AddEntry(TowerHandleTable& table, std::string name, std::string_view icon) {
    const Piece button = Medallion(table, std::move(name));
    kit::Icon(button, icon, kIconSize).At(0, 4);
    auto& entry = button.Add<Entry>();
    kit::Tappable(button).OnClick(entry, &Entry::Select);
    entry.confirmObj = ConfirmMark(button);
    return entry;
}

void AddUpgradeEntry(TowerHandleTable& table, TowerInfoPopupInGame& infoPopup) {
    auto& upgrade = AddEntry<UpgradeItem>(table, "Upgrade", "upgrade");
    upgrade.infoPopup = infoPopup;
    upgrade.loading = upgrade.object().Add<UpgradeItemLoading>();
    upgrade.loading->loader = Art(upgrade.object(), "shade");
    upgrade.loading->loader->fill = Image::Fill::CounterClockwise;
    upgrade.upgradeText = PriceTag(upgrade.object(), "UpgradePrice");

    // A button of its own, listed right after the upgrade button. When one is hidden and the other
    // shown, the remaining buttons keep their places, because ArrangeButtons skips hidden ones.
    const Piece crown = Medallion(table, "MaxLevel").Hidden();
    crown.Add<TouchArea>();
    kit::Icon(crown, "crown", kIconSize).At(0, 6);
    kit::Label(Tag(crown), "MaxLevelText", kit::Key("tower_max_level"), 30)
        .Fill({14, 4, 14, 4})
        .Tint(kit::kGold);
    upgrade.maxObj = crown;
}

TowerUpgradeChangeTarget& AddPriorityButton(TowerHandleTable& table) {
    const Piece button = Medallion(table, "Priority");
    auto& priority = button.Add<TowerUpgradeChangeTarget>();
    kit::Tappable(button).OnClick(priority, &TowerUpgradeChangeTarget::ChangeTarget);

    const auto icon = kit::Picture(button, "", Vec2(kIconSize));
    // The pictures are chosen by index, so their order must match the order of the targeting
    // choices.
    priority.icon =
        icon.Add<ImageUI>(std::vector<std::string_view>{"ui/tower_menu/nearest", "ui/tower_menu/exitMost",
                                                        "ui/tower_menu/weakest", "ui/tower_menu/strongest"});
    auto& anim = button.Add<Animator>();
    anim.realTime = true;
    anim.AddState("idle").Scale(icon, {{0, 1}});
    // The icon jumps to 0.4 of its size and springs back to full size in 0.3 seconds; the back
    // easing carries it slightly past 1.
    anim.AddState("poc", 0.3f).Scale(icon, {{0, 0.4f, Ease::back}, {0.3f, 1}});
    return priority;
}

TowerUpgraderTable& AddUpgradeMenu(Object& parent, TowerInfoPopupInGame& infoPopup) {
    auto& table = AddTable<TowerUpgraderTable>(parent, "UpgradeMenu");
    // Adds two buttons, upgrade and crown. If the crown and the rally button are hidden, four
    // remain at 90, 180, 270 and 360 degrees: upgrade on top, priority left, sell at the bottom
    // and information right.
    AddUpgradeEntry(table, infoPopup);
    table.changeTarget = AddPriorityButton(table);
    auto& sell = AddEntry<SellItem>(table, "Sell", "sell");
    sell.costText = PriceTag(sell.object(), "SellPrice").Tint(kit::kGood);

    const Piece rally = Medallion(table, "Rally");
    kit::Icon(rally, "flag", kIconSize).At(4, 0);
    table.trooperControl = rally.Add<TrooperControlItem>();
    // The same object as the control above, held separately so that the table can refer to the
    // button as a whole.
    table.soldierControlObj = rally;
    AddEntry<MaxItem>(table, "TowerInfo", "info").infoPopup = infoPopup;
    return table;
}

kit::Widget<Label> AddStat(Object& row, std::string name, std::string_view icon) {
    constexpr float kWidestStat = 260;
    const auto stat = kit::Row(row, 8);
    kit::Icon(stat, icon, 52);
    const auto value = kit::Label(stat, std::move(name), {}, 38).Size(100, 56);
    // The label starts 100 wide and follows its text up to the maximum, so that a stat with a gain
    // behind it does not run into the next one.
    value->fitWidth = true;
    value->maxWidth = kWidestStat;
    return value;
}

TowerInfoPopupInGame& AddInfoPopup(Object& parent) {
    constexpr float kTextWidth = 620;
    auto& popup = kit::Box(parent, "TowerInfoPopup").Hidden().Add<TowerInfoPopupInGame>();
    const auto card = kit::Column(popup.object(), 10).Pad({36, 22, 36, 30});
    card.Add<kit::Entrance>();
    kit::Panel(card, {}).Fill();
    // The card is a child of the popup because KeepClearOf moves it alone, leaving the popup's own
    // position as the reference.
    popup.card = card;
    popup.titleText = kit::Title(card, {}, 46).Size(kTextWidth, 58).Named("TowerName");
    popup.describeText = kit::Paragraph(card, "TowerDescribe", {}, 32).Size(kTextWidth, 80);
    // A longer description makes the card taller, which is why its size is measured anew each time
    // it is placed.
    popup.describeText->fitHeight = true;

    const auto stats = kit::Row(card, 22);
    popup.damageText = AddStat(stats, "TowerDamage", "sword");
    popup.speedAttackText = AddStat(stats, "TowerSpeed", "bolt");
    popup.hpText = AddStat(stats, "TowerHp", "heart");
    // The label's parent is the row made by AddStat, so hiding it removes the heart along with the
    // number.
    popup.hpObj = popup.hpText->object().parent();
    return popup;
}

}  // namespace

TowerHandle& AddTowerMenus(Object& parent) {
    Object& menus = parent.AddChild("TowerMenus", [](Object& root) {
        RectTransform::Of(root).Stretch();
        auto& handle = root.Add<TowerHandle>();
        // Created before the menus, as both store a reference to it. One card is enough because
        // Follow moves it under whichever button's parent needs it.
        TowerInfoPopupInGame& infoPopup = AddInfoPopup(root);
        handle.builderTable = AddBuildMenu(root, infoPopup);
        handle.upgraderTable = AddUpgradeMenu(root, infoPopup);
    });
    return menus.Require<TowerHandle>();
}

}  // namespace hk
