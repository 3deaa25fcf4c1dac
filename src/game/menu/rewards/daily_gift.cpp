/*
 * Builds the daily gift calendar and pays out one day's gift at a time. Two stored values drive
 * it: the day whose turn it is, and the time from which it can be claimed. A claim moves both on,
 * and the cards redraw from them. The last day has two cards, of which the board shows one,
 * depending on whether the player owns the hero pictured on the first.
 */
#include "game/menu/rewards/daily_gift.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/deadline.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

// Decides both the picture on the last day's first card and, in `Setup`, which of its two cards is
// shown.
constexpr HeroID kLastDaysHero = HeroID::voka;
constexpr float kWidth = 888;
constexpr Vec2 kDaySize{280, 280};
constexpr Vec2 kLastDaySize{kWidth, 300};

/// `picture`, if any, stands at the card's right end.
Object& AddDay(Object& parent, BoardDailyGift& board, int day, const Data& gifts,
               std::string_view picture = {}) {
    const bool last = day == BoardDailyGift::kDays;
    auto card =
        AddPrizeCard(parent, Format("Day{0}", day), last ? "orange" : "blue", last ? kLastDaySize : kDaySize);
    auto& item = card.Add<DailyGiftItem>();
    item.day = day;
    Read(gifts, item.giftPacks);
    if (!picture.empty()) {
        auto window = kit::Box(card, "Window").Fill({10, -40, 10, 16});
        // The rays are 400 across on a card 300 tall, so they need cutting off.
        window.Add<RectClip>();
        kit::Rays(window, 400, kit::kCream).At(250, -10);
        kit::Picture(window, picture, {320, 320}).At(Align::Bottom, 250, 0);
    }

    // The last card's contents move left to make room for the picture, centred at 250 on the
    // right.
    const float x = last ? -160 : 0;
    auto head = kit::Surface(card, "pill", {220, 60}).At(Align::Top, x, -16);
    item.dayText = kit::Label(head, "DayText", {}, 36).Fill({16, 0, 16, 4});
    // Two rewards at 156 would take 312 on a card 280 wide; at 116 they take 232. The last card is
    // wide enough for the larger size.
    const bool crowded = !last && item.giftPacks.size() > 1;
    item.rewardsList = kit::Rewards(card, crowded ? 116 : 156, 3).At(x, -24);
    item.claimedObj = AddClaimedMark(card, 130);
    item.claimHighlightObj = AddReadyMark(card);
    // A child of the highlight, so it comes and goes with it and needs no switch of its own.
    kit::Tag(*item.claimHighlightObj, "ClaimHint", kit::Key("claim"), kit::Go, {190, 60})
        .root.Pin(Align::Bottom, x, 22);
    kit::Tappable(card).OnClick(item, &DailyGiftItem::Claim);
    // Both cards of the last day end up in `items`. They share a day and so give the same answer
    // to `canClaim`, which leaves `HasReward` correct whichever is shown.
    board.items.emplace_back(item);
    return card;
}

}  // namespace

bool DailyGiftItem::IsTarget() const {
    return day == GameDatas::dayClaimDailyGift();
}

bool DailyGiftItem::canClaim() const {
    // The turn alone isn't enough: after a claim the next day has its turn at once, but has to
    // wait for midnight.
    return IsTarget() && HasPassed(GameDatas::timeClaimDailyGift());
}

void DailyGiftItem::Start() {
    rewardsList->Setup(GetGifts(giftPacks));
    EventDispatcher::AddEvent(EventID::DayClaimDailyGiftChanged, *this, &DailyGiftItem::Setup);
}

void DailyGiftItem::Setup() {
    dayText->SetText(Format("{0} {1}", Text("day"), day));
    // With day 4 due, days 1 to 3 are marked. Once the calendar wraps to day 1, no card is.
    claimedObj->SetActive(day < GameDatas::dayClaimDailyGift());
    claimHighlightObj->SetActive(canClaim());
}

void DailyGiftItem::Claim() {
    if (!canClaim()) return;
    EffectManager::GiftsPop(GetGifts(giftPacks));
    // The time goes before the day: the cards redraw on the change of day, and with the old time
    // the next card would light up as claimable.
    GameDatas::SetTimeClaimDailyGift(NextMidnight());
    // Day 3 leads to 4, and the last day, with a remainder of 0, back to 1.
    GameDatas::SetDayClaimDailyGift(day % BoardDailyGift::kDays + 1);
}

void BoardDailyGift::Init() {
    // A zero time means none has been stored yet. The start of today has already passed, so the
    // first gift can be claimed at once.
    if (GameDatas::timeClaimDailyGift().IsZero()) GameDatas::SetTimeClaimDailyGift(platform::Now().Date());
}

bool BoardDailyGift::HasReward() const {
    // Asks the stored state and not the marks on the cards, so the answer doesn't depend on a
    // redraw.
    return std::ranges::any_of(items, [](const DailyGiftItem* item) { return item->canClaim(); });
}

void BoardDailyGift::Start() {
    EventDispatcher::AddEvent(EventID::HeroUnlocked, *this, &BoardDailyGift::Setup);
}

void BoardDailyGift::Setup() {
    // Exactly one of the two cards is active. `Start` ties this to `HeroUnlocked`, so unlocking
    // the hero swaps them.
    const bool owned = ResourcesData::GetHeroDatabase(kLastDaysHero)->unlocked();
    day7_type1->SetActive(!owned);
    day7_type2->SetActive(owned);
}

void BuildBoardDailyGift(Object& root) {
    auto& board = root.Add<BoardDailyGift>();
    auto dialog = kit::Dialog(root, {1000, 0}, {.title = kit::Key("feature_daily_gift"), .closable = true});
    AddShowcase(dialog, "day", {kWidth, 300}, {{"menu/prizes/presents", {0, 4}, 270}});
    kit::Label(dialog, "Pitch", kit::Key("daily_pitch"), 36);
    ReadData("catalogue/daily_gift.json", [&](const Data& calendar) {
        auto week = kit::Grid(dialog, kDaySize, 3, {24, 24});
        // Stops short of the last day, whose wide card goes below the grid. Days start at 1 and
        // the catalogue's entries at 0.
        for (int day = 1; day < BoardDailyGift::kDays; ++day)
            AddDay(week, board, day, calendar["days"].At(day - 1));
        board.day7_type1 = AddDay(dialog, board, BoardDailyGift::kDays, calendar["lastDay"],
                                  ResourcesData::GetHeroDatabase(kLastDaysHero)->preview);
        // Both cards are built up front, as the hero may be unlocked after the board was made.
        board.day7_type2 = AddDay(dialog, board, BoardDailyGift::kDays, calendar["lastDayWithHeroOwned"],
                                  "menu/shop/gems_5");
    });
}

}  // namespace hk
