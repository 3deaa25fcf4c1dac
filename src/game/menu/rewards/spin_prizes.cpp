/*
 * Builds and runs two panels of prizes: milestones reached by spinning, and gifts bought with
 * lucky grass. The components keep no progress of their own; they read GameDatas and run Setup
 * again when its events report a change. A press on a prize goes to Buy, which checks canClaim,
 * writes the new state and then pops the gift. The milestones share one count of spins and one
 * position, OrderSpinned, which names the next to be claimed.
 */
#include "game/menu/rewards/spin_prizes.h"

#include "engine/assets/data.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

constexpr float kPanelWidth = 1040;

SpinedRewardItem& AddMilestone(Object& row, const Data& data) {
    auto cell = kit::Box(row, Format("Milestone{0}", row.childCount() + 1), {144, 180});
    auto& item = cell.Add<SpinedRewardItem>();
    data.Field("prize", item.giftPack);
    data.Field("spins", item.price);
    auto gift = kit::GiftCell(cell, 132).At(Align::Top);
    item.preview = gift;
    item.claimedObj = AddClaimedMark(gift, 84);
    item.hintObj = AddReadyMark(gift);
    auto bar = kit::ProgressBar(cell, "Progress", {140, 42}, kit::Go).At(Align::Bottom);
    item.progress = bar;
    item.priceText = kit::Label(bar, "Spins", {}, 28).Fill({8, 0, 8, 2});
    kit::Tappable(cell).OnClick(item, &SpinedRewardItem::Buy);
    return item;
}

void AddExchangeOffer(Object& row, const Data& data) {
    auto card = AddPrizeCard(row, Format("Exchange{0}", row.childCount() + 1), "green", {182, 226});
    auto& item = card.Add<SpinExchangeItem>();
    data.Field("prize", item.giftPack);
    data.Field("price", item.price);
    item.preview = kit::GiftCell(card, 132).At(Align::Top, 0, -18);
    const kit::Captioned price = kit::PriceTag(card, "Price", "lucky_grass", {}, 36);
    price.root.At(Align::Bottom, 0, 20);
    item.priceText = price.label;
    item.hintObj = AddReadyMark(card);
    kit::Tappable(card).OnClick(item, &SpinExchangeItem::Buy);
}

}  // namespace

bool SpinedRewardItem::claimed() const {
    return GameDatas::CountSpinned() >= price && order() < GameDatas::OrderSpinned();
}

// Reaching the price is not enough: with OrderSpinned at 1, the milestone at place 2 waits until
// place 1 is claimed, even if the count covers both.
bool SpinedRewardItem::canClaim() const {
    return GameDatas::CountSpinned() >= price && order() == GameDatas::OrderSpinned();
}

void SpinedRewardItem::Start() {
    EventDispatcher::AddEvent(EventID::CountSpinnedChanged, *this, &SpinedRewardItem::Setup);
    EventDispatcher::AddEvent(EventID::OrderSpinnedChanged, *this, &SpinedRewardItem::Setup);
    Setup();
}

void SpinedRewardItem::Setup() {
    preview->Setup(giftPack.GetGift());
    priceText->SetText(ToString(price));
    // The casts keep the fraction: 3 spins of 10 give 0.3, where whole numbers would give 0. Past
    // the price the value exceeds 1.
    progress->SetValue(static_cast<float>(GameDatas::CountSpinned()) / static_cast<float>(price));
    hintObj->SetActive(canClaim());
    claimedObj->SetActive(claimed());
}

void SpinedRewardItem::Buy() {
    if (!canClaim()) return;
    // Places run from 0 to 5, so claiming place 5 gives (5 + 1) % 6 = 0 and opens the next round.
    // The count then starts at 0 again; spins beyond the last price are not carried over.
    const int next = (order() + 1) % kMilestones;
    GameDatas::SetOrderSpinned(next);
    if (next == 0) GameDatas::SetCountSpinned(0);
    EffectManager::GiftsPop({giftPack.GetGift()});
}

bool SpinExchangeItem::canClaim() const {
    return GameDatas::LuckyGrass() >= price;
}

void SpinExchangeItem::Start() {
    EventDispatcher::AddEvent(EventID::LuckyGrassChanged, *this, &SpinExchangeItem::Setup);
    Setup();
}

void SpinExchangeItem::Setup() {
    priceText->SetText(ToString(price));
    hintObj->SetActive(canClaim());
    preview->Setup(giftPack.GetGift());
}

void SpinExchangeItem::Buy() {
    if (!canClaim()) return;
    // With 50 grass and a price of 20, two presses leave 10 and the third is refused. Each payment
    // also refreshes the other offers through LuckyGrassChanged, as they may now cost too much.
    GameDatas::SetLuckyGrass(GameDatas::LuckyGrass() - price);
    EffectManager::GiftsPop({giftPack.GetGift()});
}

void LuckyGrass::Start() {
    EventDispatcher::AddEvent(EventID::LuckyGrassChanged, *this, &LuckyGrass::Setup);
    Setup();
}

void LuckyGrass::Setup() {
    Require<Label>().SetText(ToString(GameDatas::LuckyGrass()));
}

void Spined::Start() {
    EventDispatcher::AddEvent(EventID::CountSpinnedChanged, *this, &Spined::Setup);
    Setup();
}

void Spined::Setup() {
    Require<Label>().SetText(Format("{0}: {1}", "Spinned", GameDatas::CountSpinned()));
}

void AddMilestones(Object& parent, const Data& milestones) {
    // Buy wraps at kMilestones, so the number of rows has to match. With five, claiming the last
    // would set the order to 5, which no milestone has, and nothing more could be claimed.
    if (milestones.Items().size() != SpinedRewardItem::kMilestones)
        milestones.Fail("there are six milestones");
    auto panel = kit::Panel(parent, {kPanelWidth, 244});
    auto row = kit::Row(panel, 22).At(0, -8);
    int spinsBefore = 0;
    for (const Data& milestone : milestones.Items()) {
        const int spins = AddMilestone(row, milestone).price;
        // Compares with the price before and stores the new one in one go: 5, 12, 12 fails at the
        // third. Starting from 0 also rules out a price of 0, by which Setup divides.
        if (spins <= std::exchange(spinsBefore, spins))
            milestone.Fail("each milestone takes more spins than the one before");
    }
    const kit::Captioned count = kit::Tag(panel, "SpinsCounted", {}, kit::Blue, {280, 54});
    count.root.Pin(Align::Top, 0, -2);
    count.label.Add<Spined>();
}

void AddExchange(Object& parent, const Data& offers) {
    auto panel = kit::Panel(parent, {kPanelWidth, 276});
    kit::Label(panel, "Heading", kit::Key("spin_exchange"), 36).Size(200, 52).At(-398, 54).Tint(kit::kGold);
    const kit::Captioned balance = kit::Counter(panel, "LuckyGrassText", "lucky_grass", 200);
    balance.root.At(-400, -30);
    // LuckyGrass writes to the Label on its own object, so it belongs on the label and not on the
    // counter's root.
    balance.label.Add<LuckyGrass>();
    auto row = kit::Row(panel, 14).At(Align::Right, -26, 2);
    for (const Data& offer : offers.Items()) AddExchangeOffer(row, offer);
}

}  // namespace hk
