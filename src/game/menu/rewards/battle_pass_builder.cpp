/*
 * Lays out the season board and the popup for its elite track, and wires the components to the
 * widgets they switch. The catalogue supplies one entry per level, and each becomes a row with a
 * free cell, a stretch of track and an elite cell. The cells get their row, board and gifts here,
 * before their own `Start` needs them. The board must be built before the popup, which collects
 * the elite cells from it and hands itself to the board in return.
 */
#include "engine/assets/data.h"
#include "game/foundation/text/format.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/menu/parts/prize_widgets.h"
#include "game/menu/rewards/battle_pass.h"

namespace hk {
namespace {

constexpr float kWidth = 1040;
// Rows are stacked without spacing and the track is as tall as a row, so the stretches join into
// one line.
constexpr float kRowHeight = 230;
// A cell centred at 312 reaches from 116 to 508, which clears the badge in the middle and stays
// within the half width of 520.
constexpr Vec2 kCellSize{392, 204};
/// From the track in the middle to the centre of a column of rewards.
constexpr float kColumnX = 312;

BattlePassElement& AddCell(BattlePassItem& row, BoardBattlePass& board, const Data& gifts, bool elite) {
    auto card = AddPrizeCard(row.object(), elite ? "Elite" : "Free", elite ? "purple" : "blue", kCellSize)
                    .At(elite ? kColumnX : -kColumnX, 0);
    auto& cell = card.Add<BattlePassElement>();
    Read(gifts, cell.giftPacks);
    // The board's notice takes an elite reward for granted on each level. A free cell may be
    // empty; it then never becomes claimable.
    if (elite && !cell.hasGift()) gifts.Fail("every level needs an elite reward");
    cell.elite = elite;
    cell.battlePassItem = row;
    cell.board = board;
    cell.rewardsList = kit::Rewards(card, 150, 2).At(0, 4);
    cell.lockObj = AddLockMark(card);
    cell.claimedObj = AddClaimedMark(card);
    cell.highlightObj = AddReadyMark(card);
    // The whole card takes the tap in any state, and `Claim` sorts out whether to pay, to hint or
    // to do nothing.
    kit::Tappable(card).OnClick(cell, &BattlePassElement::Claim);
    return cell;
}

/// One level's stretch of the track, with its badge.
kit::Widget<RectTransform> AddTrack(Object& row, std::string name, const char* badge, Color color) {
    // The rail is 26 wide in a box of 40, which leaves 7 of outline on either side. The badge is
    // added last, to lie on top.
    auto track = kit::Box(row, std::move(name), {40, kRowHeight});
    track.Add<Image>().color = kit::kOutline;
    kit::Box(track, "Rail", {26, kRowHeight}).Add<Image>().color = color;
    kit::Picture(track, badge);
    return track;
}

void AddRow(Object& rows, BoardBattlePass& board, const Data& data) {
    // The name counts the rows before this one is added, so the first is `Level1`.
    // `BattlePassItem::level` uses the sibling index in the same way: the rows must be the only
    // children here, in the catalogue's order, or the levels shift.
    auto row = kit::Box(rows, Format("Level{0}", rows.childCount() + 1), {kWidth, kRowHeight});
    auto& item = row.Add<BattlePassItem>();
    data.Field("price", item.price);
    AddTrack(row, "Reached", "menu/prizes/level_on", kit::kGold);
    // Laid over the reached track, which is always there. Hiding this one on unlocking uncovers
    // the gold beneath.
    item.lockObj = AddTrack(row, "Ahead", "menu/prizes/level_off", Color::Hex(0x454c7a));
    item.levelText = kit::Label(row, "Number", {}, 44).Size(70, 70);
    // Appended row by row, so that index 0 is level 1, as `NoticeActivate` expects. Elite cells
    // aren't stored here; the popup finds them by their flag.
    board.freeElements.emplace_back(AddCell(item, board, data["free"], false));
    AddCell(item, board, data["elite"], true);

    // Between this badge and the one above, where it is drawn over both rows.
    auto shortcut = kit::Box(row, "Shortcut").At(0, kRowHeight / 2).Hidden();
    constexpr Vec2 kButtonSize{206, 96};
    // Holds both buttons, so `Setup` shows or hides the purchase with one switch while
    // `SetConfirm` picks the button within it.
    item.unlockLevelObj = shortcut;
    // The caption is empty because the row's `Setup` writes the price into it, through the label
    // fetched below.
    item.buttonUnlock = kit::Button(shortcut, "UnlockLevel", {}, kit::Gold, kButtonSize)
                            .OnClick(item, &BattlePassItem::UnlockLevel);
    item.priceUnlockText = kit::CaptionOf(*item.buttonUnlock);
    item.buttonUnlockConfirm =
        kit::Button(shortcut, "ConfirmLevel", kit::Key("pass_confirm"), kit::Go, kButtonSize)
            .OnClick(item, &BattlePassItem::ConfirmUnlockLevel);
}

void AddSeasonBanner(Object& room, BoardBattlePass& board) {
    auto banner = AddShowcase(room, "night", {kWidth, 340},
                              {{"cards/heroes/xRay", {-400, 0}, 270},
                               {"cards/heroes/arine", {400, 0}, 270},
                               {"menu/prizes/ticket_elite", {0, 118}, 190, true}})
                      .At(Align::Top, 0, -10);
    // The hint is a child of this box, so hiding the offer from owners of the pass takes the hand
    // away too.
    auto offer = kit::Box(banner, "EliteOffer").At(0, -90);
    board.buttonUnlockPremiumPasses.emplace_back(offer);
    kit::Button(offer, "GetElite", kit::Key("pass_get_elite"), kit::Gold, {420, 112})
        .OnClick(board, &BoardBattlePass::BuyPremiumPass)
        .Add<Shiny>();
    // Stays hidden until a tap on a locked elite reward of a reached level calls `PremiumHint`.
    auto hand = kit::Icon(offer, "hand", 130).Named("EliteHint").At(200, -50).Tilt(30).Hidden();
    hand.Add<kit::Bob>(Vec2{-12, 16}, 0.7f);
    board.highlightPremiumPass = hand;
}

void AddProgress(Object& room, BoardBattlePass& board) {
    auto panel = kit::Panel(room, {kWidth, 190}).At(Align::Top, 0, -364);
    auto bar = kit::ProgressBar(panel, "SeasonBar", {820, 60}, kit::Gold).At(76, 42);
    board.progress = bar;
    board.progressText = kit::Label(bar, "SeasonPoints", {}, 36).Fill({12, 0, 12, 2});
    kit::Icon(bar, "pass_point", 88).Pin(Align::Left, 6, 0);
    auto badge = kit::Picture(panel, "menu/prizes/level_on", {134, 148}).At(-434, 4);
    board.levelText = kit::Label(badge, "SeasonLevel", {}, 56).Size(84, 84);
    // With an empty caption key the time stands alone, without words before it.
    board.timeLeft = AddTimeLeft(panel, "SeasonTime", "", 380).At(-178, -38).Scale(0.9f);
    AddBoardBalance(panel, GiftKind::crystal).At(372, -38).Scale(0.9f);
}

Object& AddColumnHead(Object& heads, const char* key, const char* ticket, kit::Tone tone, float x) {
    const kit::Captioned head = kit::Tag(heads, "TrackName", kit::Key(key), tone, {kCellSize.x - 20, 76});
    kit::Picture(head.root.At(x, 0), ticket, {130, 90}).Pin(Align::Left, 44, 2);
    head.label.Fill({110, 2, 50, 4});
    return head.root;
}

}  // namespace

void BuildBoardBattlePass(Object& root) {
    auto& board = root.Add<BoardBattlePass>();
    auto room = kit::FullScreen(root, kit::Key("pass_title"));
    AddSeasonBanner(room, board);
    AddProgress(room, board);

    const kit::ScrollList list = kit::List(room, "Levels", {}, Axis::Vertical, 0);
    // The tops add up by hand: the banner ends at 350, the progress panel spans 364 to 554 and the
    // heads 566 to 646, so the list starts at 654. A change to one height moves those below it.
    list.view.Fill({.top = 654});
    list.content.Pad({.top = 12, .bottom = 30});
    ReadData("catalogue/battle_pass.json", [&](const Data& levels) {
        // `ScrollToLevel` computes with `kLevels`, so a catalogue of another length would scroll
        // to the wrong rows.
        if (levels.Items().size() != BoardBattlePass::kLevels) levels.Fail("a season has 30 levels");
        for (const Data& level : levels.Items()) AddRow(list.content, board, level);
    });

    auto heads = kit::Box(room, "Heads", {kWidth, 80}).At(Align::Top, 0, -566);
    AddColumnHead(heads, "free", "menu/prizes/ticket_free", kit::Blue, -kColumnX);
    Object& eliteHead = AddColumnHead(heads, "pass_elite", "menu/prizes/ticket_elite", kit::Purple, kColumnX);
    // Sits on the elite head alone; the board's `Setup` hides it once the track is on.
    board.lockPremiumPass = kit::Icon(eliteHead, "lock", 72).Pin(Align::Right, -24, 4);
}

void BuildPopupUnlockPremiumPass(Object& root, BoardBattlePass& board) {
    auto& popup = root.Add<PopupUnlockPremiumPass>();
    // `BuyPremiumPass` dereferences this, so the popup has to be built before the board is first
    // opened.
    board.popupUnlockPremiumPass = root;
    for (BattlePassElement* cell : board.object().GetAllInChildren<BattlePassElement>()) {
        if (cell->elite) popup.elites.emplace_back(cell);
    }

    auto dialog = kit::Dialog(
        root, {940, 0}, {.title = kit::Key("pass_elite_title"), .closable = true, .ribbon = kit::Purple});
    AddShowcase(dialog, "night", {828, 400},
                {{"menu/shop/gems_5", {-280, 6}, 230},
                 {"menu/shop/crystals_5", {280, 6}, 230},
                 {"menu/prizes/ticket_elite", {0, 70}, 280, true}});
    kit::Paragraph(dialog, "Pitch", kit::Key("pass_elite_pitch"), 38);
    popup.rewardsList = kit::Rewards(dialog, 140, 5);
    kit::Button(dialog, "UnlockElite", kit::Key("pass_unlock_free"), kit::Go, {560, 136})
        .OnClick(popup, &PopupUnlockPremiumPass::Buy);
}

}  // namespace hk
