/*
 * Lets the player turn ads off for some days or for good, and keeps the board, its choices and a
 * separate button in step with that. The state lives in `GameDatas`; each of these components
 * draws itself from it in `Setup`, which also listens for `RemoveAdsChanged`. A `Claim` just
 * writes to `GameDatas` and redraws nothing itself, so it relies on that event to bring the views
 * up to date.
 */
#include "game/menu/offers/remove_ads.h"

#include "engine/assets/data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/deadline.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

void AddChoice(Object& row, int days) {
    // `kForever` is -1, so that is how the data file lists the lasting choice. A 7 there would
    // give a blue card named `Days7`.
    const bool forever = days == RemoveAdsItem::kForever;
    auto card = AddPrizeCard(row, forever ? "Forever" : Format("Days{0}", days), forever ? "orange" : "blue",
                             {264, 330});
    auto& item = card.Add<RemoveAdsItem>();
    // Has to be set before `Start`, whose `Setup` reads it to write the title that is left empty
    // below.
    item.day = days;
    item.titleText = kit::Label(card, "Duration", {}, 42).At(Align::Top, 0, -16);
    kit::Glow(card, 220, kit::kCream).At(0, 24);
    kit::Icon(card, forever ? "crown" : "calendar", 124).At(0, 24);
    item.button = kit::Button(card, "Buy", kit::Key("free"), kit::Go, {220, 100})
                      .At(Align::Bottom, 0, 26)
                      .OnClick(item, &RemoveAdsItem::Buy);
}

}  // namespace

void BoardRemoveAds::Start() {
    // Unlike the other two `Start` methods here, this one does not call `Setup`, because `OnBegin`
    // does.
    EventDispatcher::AddEvent(EventID::RemoveAdsChanged, *this, &BoardRemoveAds::Setup);
    // Generic, because it is called with a word as well as with numbers to complete the text's
    // key.
    const auto benefit = [](const auto& which) {
        return Text(Format("notice_benefit_remove_ads_{0}", which));
    };
    describeText->SetText(Format("{0}\n\n{1}\n{2}\n{3}\n{4}\n{5}", benefit("title"), benefit(1), benefit(2),
                                 benefit(3), benefit(4), benefit(5)));
}

void BoardRemoveAds::Setup() {
    // No event tells the choices that the days have run out.
    for (RemoveAdsItem* choice : object().GetAllInChildren<RemoveAdsItem>()) choice->Setup();

    // A countdown from an earlier `Setup` must not run on once ads are gone for good, since no new
    // one replaces it then.
    timeLeft->timer->Stop();
    timeLeft->object().SetActive(GameDatas::NoAds());
    timeLeft->timeText->SetText(GameDatas::RemoveAdsForever() ? Text("forever") : "");
    if (GameDatas::RemoveAdsForever() || HasPassed(GameDatas::timeRemoveAds())) return;
    // When the time is up, `Setup` runs again to free the choices. The test above then ends the
    // chain, as the time has passed.
    timeLeft->CountTo(GameDatas::timeRemoveAds(), [this] { Setup(); });
}

void RemoveAdsItem::Start() {
    EventDispatcher::AddEvent(EventID::RemoveAdsChanged, *this, &RemoveAdsItem::Setup);
    Setup();
}

void RemoveAdsItem::Setup() {
    object().SetActive(!GameDatas::RemoveAdsForever());
    // `Claim` counts the days from now and overwrites the old end. With 20 days left, a choice of
    // 7 would cut them short, so choices of days wait until the old ones have run out.
    button->interactable = forever() || HasPassed(GameDatas::timeRemoveAds());
    titleText->SetText(forever() ? Text("forever") : Format("{0} {1}", day, Text("day")));
}

void RemoveAdsItem::Claim() {
    AudioManager::PlaySoundStatic("claim");
    // Must return here: `day` is -1 in this case, and the line below would set an end that lies a
    // day in the past.
    if (forever()) return GameDatas::SetRemoveAdsForever(true);
    GameDatas::SetTimeRemoveAds(platform::Now().AddDays(day));
}

void RemoveAds::Start() {
    EventDispatcher::AddEvent(EventID::RemoveAdsChanged, *this, &RemoveAds::Setup);
    Setup();
}

void RemoveAds::Setup() {
    // Both objects follow the same test with opposite results, so just one of them is shown at a
    // time.
    buttonBuy->SetActive(!GameDatas::NoAds());
    ownObj->SetActive(GameDatas::NoAds());
}

void RemoveAds::Claim() {
    GameDatas::SetRemoveAdsForever(true);
}

void BuildBoardRemoveAds(Object& root) {
    auto& board = root.Add<BoardRemoveAds>();
    auto dialog = kit::Dialog(root, {940, 0},
                              {.title = kit::Key("remove_ads"), .closable = true, .ribbon = kit::Purple});
    AddShowcase(dialog, "day", {828, 320}, {{"menu/prizes/no_ads", {0, 24}, 260, true}});
    board.describeText = kit::Paragraph(kit::Card(dialog, {828, 370}), "Benefits", {}, 35)
                             .Fill({48, 26, 36, 30})
                             .Justify(Align::Left);
    auto choices = kit::Row(dialog, 18);
    // Each number in the file makes one card, in the file's order.
    for (const int days : LoadData<std::vector<int>>("catalogue/offers/remove_ads_days.json"))
        AddChoice(choices, days);
    board.timeLeft = AddTimeLeft(dialog, "NoAdsTime", "reset_in", 600);
}

kit::Widget<RemoveAds> AddRemoveAds(Object& parent) {
    constexpr Vec2 kSize{380, 104};
    auto root = kit::Box(parent, "RemoveAds", kSize);
    auto& widget = root.Add<RemoveAds>();
    widget.buttonBuy = kit::Button(root, "RemoveAdsBuy", "no_ads", kit::Key("remove_ads"), kit::Purple, kSize)
                           .OnClick(widget, &RemoveAds::Buy);
    widget.ownObj = kit::Surface(root, "pill", {kSize.x, 80}).Named("AdsRemoved");
    kit::PriceTag(*widget.ownObj, "AdsRemovedText", "check", kit::Key("ads_removed"), 36);
    return widget;
}

}  // namespace hk
