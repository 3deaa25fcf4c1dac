/*
 * Builds the widgets that line-up pages and info popups have in common, and shows on them how a
 * unit is unlocked. The `Add` functions attach widgets to an object given by the caller and return
 * the parts that are filled or switched later. Most of them leave behaviour to the templates of
 * "lineup.h", which drive the animators by state name. `UnlockTag` and `UnlockControls` both
 * decide by `Unlockable::free()` whether to speak of a stage or a price.
 */
#include "game/menu/lineups/lineup_parts.h"

#include "game/foundation/state/game_settings.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/canvas_group_extension.h"

namespace hk {
namespace {

std::string CrystalPrice(int price) {
    return Format("{0} {1}", TextIcon::crystal, price);
}

}  // namespace

LineupPage AddLineupPage(Object& page, const char* titleKey, float slotHeight, Vec2 cardSize) {
    constexpr float kRoomForRibbon = 66;
    constexpr float kRoomForPopOver = 90;
    // Slots 340 high give a frame of 468, and the collection then starts 66 + 468 = 534 below the
    // top, right under the frame.
    const float frameHeight = slotHeight + 128;

    AddPageBackground(page);
    auto list = kit::List(page, "Collection", {}, Axis::Vertical, 10);
    list.view.Fill({.top = kRoomForRibbon + frameHeight});
    // The bottom padding lets the list scroll far enough to show the action buttons that stick out
    // below a card in the last row.
    list.content.Pad({0, 12, 0, kRoomForPopOver});
    auto heading = kit::Row(list.content, 16);
    kit::Divider(heading, 320);
    kit::Label(heading, "Heading", kit::Key("collection"), 42).Tint(kit::kGold);
    kit::Divider(heading, 320);
    // Three cards of 316 with two gaps of 22 take 992 in width; wider cards or a fourth column
    // need checking against the page.
    auto cards = kit::Grid(list.content, cardSize, 3, {22, 18});

    auto frame =
        kit::Surface(page, "dialog", {1056, frameHeight}).Named("Lineup").At(Align::Top, 0, -kRoomForRibbon);
    kit::Ribbon(frame, kit::Key(titleKey), 640, kit::Blue).root.Pin(Align::Top, 0, -14).Scale(0.86f);
    return {frame, kit::Row(frame, 12).At(Align::Bottom, 0, 50), cards};
}

// The animator changes only the look. Whether the mark takes taps is set by `ReplaceItem` through
// `blocksRaycasts` on the same `CanvasGroup`, and that class also starts the two states by name,
// so renaming one here breaks it.
kit::Widget<Animator> AddReplaceMark(Object& place) {
    constexpr float kBeat = 0.7f;
    auto mark = kit::Box(place, "Replace").Fill();
    auto& group = mark.Add<CanvasGroup>();
    group.alpha = 0;
    kit::Highlight(mark);
    auto arrows = kit::Picture(mark, "ui/buttons/round_gold", {84, 84}).Pin(Align::TopRight, -26, -20);
    kit::Icon(arrows, "swap", 52).At(0, 4);

    auto& anim = mark.Add<Animator>();
    // Writes the zero again because "action" leaves the alpha at 1; without it the mark would stay
    // visible after replace mode.
    anim.AddState("idle", Time::kStep).Value(group.alpha, {{0, 0}});
    // The arrows swell from 0.9 to 1.12 at 0.35 seconds and are back at 0.9 at 0.7, so the loop
    // has no jump.
    anim.AddState("action", kBeat)
        .Value(group.alpha, {{0, 1}})
        .Scale(arrows, {{0, 0.9f}, {kBeat / 2, 1.12f}, {kBeat, 0.9f}})
        .Loop();
    return anim;
}

// A picture without a click handler of its own; the slot's handler does the removing.
void AddRemoveMark(Object& slot) {
    auto mark = kit::Picture(slot, "ui/buttons/round_danger", {54, 54}).Pin(Align::TopRight, -20, -20);
    kit::Icon(mark, "minus", 32).At(0, 2);
}

// The result is the object that `InventoryItem::Show` switches on while the unit is in the
// line-up.
Object& AddEquippedMark(Object& card) {
    auto mark =
        kit::Picture(card, "ui/buttons/round_go", {70, 70}).Named("Equipped").Pin(Align::TopRight, -30, -30);
    kit::Icon(mark, "check", 52).At(0, 4);
    return mark;
}

// Takes the grid's cell size so that it covers a card exactly, and starts hidden until `Follow`
// opens it.
PopOver AddPopOver(kit::Widget<GridLayout> grid, std::string name) {
    constexpr float kSeconds = 0.2f;
    auto root = kit::Box(grid, std::move(name), grid->cellSize).At(0, 0).Hidden();
    kit::Highlight(root);
    auto face = kit::Box(root, "Face", grid->cellSize);
    auto buttons = kit::Row(root, 4).Pin(Align::Bottom, 0, -34);
    auto& anim = root.Add<Animator>();
    anim.AddState("appear", kSeconds)
        .Scale(root, {{0, 0.94f, Ease::back}, {kSeconds, 1.04f}})
        .Scale(buttons, {{0, 0.3f, Ease::back}, {kSeconds, 1}});
    return {face, buttons, anim};
}

// A free unit names the stage that opens it, for example the word for stage and "5"; any other
// shows its price in crystals.
void UnlockTag::Setup(const Unlockable& unit) {
    terms->SetText(unit.free() ? Format("{0} {1}", Text("stage"), unit.stageFree)
                               : CrystalPrice(unit.priceUnlock));
}

kit::Widget<UnlockTag> AddUnlockTag(Object& card) {
    const kit::Captioned counter = kit::Counter(card, "Terms", "lock", 270);
    counter.root.Scale(0.8f).Add<CanvasGroupExtensionElement>();
    auto& tag = counter.root.Add<UnlockTag>();
    tag.terms = counter.label;
    return tag;
}

// Sets all five references, which `ShowUnlockControls` follows unchecked, so it has to run first.
// Payment is up to the caller: `byCrystal` is run as it is given.
void UnlockControls::AddUnlockControls(Object& row, Action byCrystal, Action atOnce) {
    buttonUnlockByCrystal =
        kit::Button(row, "Unlock", "unlock", {}, kit::Gold, {460, 130}).OnClick(row, std::move(byCrystal));
    priceUnlockText = kit::CaptionOf(*buttonUnlockByCrystal);
    buttonUnlockAtOnce = kit::Button(row, "UnlockAtOnce", kit::Key("unlock"), kit::Quiet, {300, 130})
                             .OnClick(row, std::move(atOnce));
    const kit::Captioned notice = kit::Counter(row, "FreeNotice", "lock", 640);
    freeNoticeObj = notice.root;
    freeNoticeText = notice.label.Tint(kit::kGold);
}

// An unlocked unit hides all three controls. A locked free one shows only the stage notice, and a
// locked priced one shows the crystal button, joined by the at-once button in developer mode. Both
// texts are written either way, even if their control is hidden.
void UnlockControls::ShowUnlockControls(const Unlockable& unit, bool unlocked) const {
    const bool forSale = !unlocked && !unit.free();
    priceUnlockText->SetText(CrystalPrice(unit.priceUnlock));
    freeNoticeText->SetText(Text("notice_free_at_stage", unit.stageFree));
    buttonUnlockByCrystal->SetActive(forSale);
    buttonUnlockAtOnce->SetActive(forSale && GameSettings::Developer());
    freeNoticeObj->SetActive(!unlocked && unit.free());
}

kit::Widget<Label> AddStat(Object& parent, std::string name, const char* icon, const char* captionKey,
                           float width) {
    // The line's name is put together here, before `name` is moved into the value's label below.
    auto line = kit::Inset(parent, {width, 84}).Named(name + "Line");
    kit::Icon(line, icon, 64).At(Align::Left, 14);
    kit::Label(line, "Caption", kit::Key(captionKey), 32)
        .Fill({90, 4, width / 3, 6})
        .Justify(Align::Left)
        .Tint(kit::kMuted);
    // At a width of 552 the caption keeps 184 free and the value's box is 184 - 28 = 156 wide, so
    // the two do not meet.
    return kit::Label(line, std::move(name), {}, 42)
        .Dock(Align::Right, width / 3 - 28, {0, 4, 24, 6})
        .Justify(Align::Right);
}

kit::Widget<LinearLayout> AddInfoDialog(Object& root, std::string titleName, Ref<Label>& title) {
    auto dialog = kit::Dialog(root, {1000, 0}, {.title = titleName, .closable = true, .ribbon = kit::Blue});
    dialog->spacing = 18;
    // `titleName` is copied into the dialog's options above and may be moved only now, at its last
    // use.
    title = kit::TitleOf(dialog, std::move(titleName));
    return dialog;
}

}  // namespace hk
