/*
 * Builds the offer boards from one template and runs the clock of the timed ones. `BuildOffer`
 * adds the board, fills it from a data file and lays out a dialog whose button leads through `Buy`
 * to the virtual `Claim`. The end of a timed offer is kept in `GameDatas` under the board's ID,
 * not in the board: `OnBegin` sets it if need be and counts down to it, and `Claim` tests it again
 * before it hands over the gifts.
 */
#include "game/menu/offers/offer_boards.h"

#include "engine/assets/data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"
#include "game/foundation/time/deadline.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

/// `name` is that of the offer's file under catalogue/offers, and the stem of its texts' keys.
template <class Board>
void BuildOffer(Object& root, std::string_view name, kit::Tone ribbon, std::string_view vista,
                std::initializer_list<Figure> figures) {
    // `BoardItemPackage` derives straight from `OfferBoard` and has neither `timeLife` nor
    // `timeLeft`, so the code that uses them must drop out at compile time.
    constexpr bool kTimed = std::derived_from<Board, TimedOfferBoard>;
    auto& board = root.Add<Board>();
    ReadData(Format("catalogue/offers/{0}.json", name), [&](const Data& offer) {
        offer.Field("gifts", board.giftPacks);
        if constexpr (kTimed) offer.Field("hours", board.timeLife);
    });

    auto dialog = kit::Dialog(
        root, {960, 0}, {.title = kit::Key(Format("offer_{0}", name)), .closable = true, .ribbon = ribbon});
    AddShowcase(dialog, vista, {848, 460}, figures);
    kit::Paragraph(dialog, "Pitch", kit::Key(Format("offer_{0}_pitch", name)), 38);
    // `OfferBoard::Start` fills this list from `giftPacks`, so both have to be in place before it
    // runs.
    board.rewardsList = kit::Rewards(kit::Inset(dialog, {848, 216}), 146, 5);
    if constexpr (kTimed) board.timeLeft = AddTimeLeft(dialog, "OfferTime", "end_in", 560);
    // `Buy` is not virtual, but the `Claim` that it calls is, so the same button brings a timed
    // board to its own checks.
    kit::Button(dialog, "Take", kit::Key("offer_take"), kit::Go, {560, 140})
        .OnClick(board, &OfferBoard::Buy)
        .template Add<Shiny>();
}

}  // namespace

void TimedOfferBoard::OpenWindow() const {
    // A zero time means that the offer has not started. An end that is already set stays as it is:
    // with `timeLife` at 72, opening the board again after 24 hours leaves 48.
    if (GameDatas::GetTimeLife(boardID_).IsZero())
        GameDatas::SetTimeLife(boardID_, platform::Now().AddHours(timeLife));
}

void TimedOfferBoard::OnBegin() {
    // This comes first, or a first opening would count down to a zero time.
    OpenWindow();
    timeLeft->CountTo(GameDatas::GetTimeLife(boardID_), [this] { Close(); });
}

void TimedOfferBoard::Claim() {
    // The countdown stands still while the device sleeps, so the clock has the last word.
    if (!HasPassed(GameDatas::GetTimeLife(boardID_)) && !GameDatas::IsBoughtBoard(boardID_)) {
        OfferBoard::Claim();
        // The test above reads this mark, so a second press before the board is gone gives nothing
        // more.
        GameDatas::SetBoughtBoard(boardID_);
        // Starts the other offer's time without showing its board. If that time is already set, it
        // does not start afresh.
        if (followUp) followUp->OpenWindow();
    }
    // Reached in every case: a press that comes too late gives no gifts but still closes the
    // board.
    Close();
}

void BoardUnlockHeroPackage::Start() {
    // This override replaces the `Start` that fills the rewards list, so without the call the list
    // would stay empty.
    TimedOfferBoard::Start();
    for (const Gift& gift : GetGifts(giftPacks)) gift.Ping();
}

void BuildBoardBeginer(Object& root) {
    BuildOffer<BoardBeginer>(
        root, "starter", kit::Go, "day",
        {{"cards/heroes/andor", {-220, 0}, 400}, {"menu/prizes/presents", {170, 10}, 300}});
}

// The figures are listed from back to front, so the large one in the middle comes last to stand
// before the two at its sides.
void BuildBoardBigSale(Object& root) {
    BuildOffer<BoardBigSale>(root, "big_bundle", kit::Gold, "dawn",
                             {{"menu/shop/crystals_4", {-270, 20}, 270},
                              {"menu/shop/gems_4", {270, 20}, 270},
                              {"menu/shop/gems_5", {0, 0}, 370}});
}

void BuildBoardUnlockHeroPackage(Object& root) {
    BuildOffer<BoardUnlockHeroPackage>(root, "hero", kit::Danger, "dawn",
                                       {{"cards/heroes/wukong", {0, 0}, 430},
                                        {"menu/shop/gems_3", {-290, 0}, 220},
                                        {"menu/shop/gems_2", {290, 0}, 220}});
}

void BuildBoardUnlockTowerPackage(Object& root) {
    BuildOffer<BoardUnlockTowerPackage>(root, "tower", kit::Blue, "frost",
                                        {{"cards/towers/trap", {0, 50}, 350, true},
                                         {"menu/shop/crystals_3", {-280, 0}, 230},
                                         {"menu/shop/crystals_2", {280, 0}, 230}});
}

// Keeps the plain `OfferBoard::Claim`, which neither records the purchase nor closes the board, so
// each press hands over the gifts again.
void BuildBoardItemPackage(Object& root) {
    BuildOffer<BoardItemPackage>(root, "items", kit::Purple, "night",
                                 {{"cards/items/soldier", {-300, 70}, 180, true},
                                  {"cards/items/freeze", {-170, 200}, 180, true},
                                  {"cards/items/gold", {300, 70}, 180, true},
                                  {"cards/items/posion", {170, 200}, 180, true},
                                  {"cards/items/bomb", {6, 84}, 240},
                                  {"menu/shop/crate", {0, 6}, 130}});
}

}  // namespace hk
