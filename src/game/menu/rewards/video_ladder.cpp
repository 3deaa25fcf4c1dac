/*
 * Runs a ladder of gifts, each paid for by watching a video, that starts over once its time window
 * has passed. The steps share one index in GameDatas: WatchVideo leads to Claim, which moves it
 * on, and the event of that change makes each step choose its look in Setup. OnBegin renews the
 * window and sets the index back.
 */
#include "game/menu/rewards/video_ladder.h"

#include "engine/assets/data.h"
#include "game/foundation/ads/watch_ads.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"
#include "game/foundation/time/deadline.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

constexpr double kWindowHours = 8;
constexpr int kStepsWithNotice = 3;

void AddStep(Object& steps, const Data& gifts, bool top) {
    // Taken before the card joins the column, so the first step gets 0 + 1 = 1.
    const int number = steps.childCount() + 1;
    auto card = AddPrizeCard(steps, Format("Step{0}", number), top ? "orange" : "blue", {828, 184});
    auto& item = card.Add<WatchAdsItem>();
    Read(gifts, item.giftPacks);
    auto badge = kit::Picture(card, "menu/prizes/level_on", {96, 106}).At(Align::Left, 24, 4);
    kit::Label(badge, "Number", ToString(number), 44).Size(60, 60);
    item.rewardsList = kit::Rewards(card, 126, 3).Justify(Align::Left).At(Align::Left, 134, 4);

    auto slot = kit::Box(card, "State", {230, 120}).At(Align::Right, -26, 4);
    item.lockObj = kit::Icon(slot, "lock", 96).Named("Locked");
    item.buttonClaim = kit::Button(slot, "Watch", "video", kit::Key("watch"), kit::Purple, {236, 112})
                           .OnClick(item, &WatchAdsItem::WatchVideo);
    item.claimedObj = AddClaimedMark(card, 110, {272, 4});
}

}  // namespace

void BoardWatchAds::OnBegin() {
    if (HasPassed(GameDatas::GetTimeLife(BoardID::boardWatchAds))) {
        // The window runs from this moment and not from the end of the last one: opened at 13:00
        // after one that ended at 10:00, it lasts until 21:00.
        GameDatas::SetTimeLife(BoardID::boardWatchAds, platform::Now().AddHours(kWindowHours));
        GameDatas::SetCurrentIndexWatchVideo(0);
    }
    timeLeft->CountTo(GameDatas::GetTimeLife(BoardID::boardWatchAds), [this] { OnBegin(); });
}

bool BoardWatchAds::NoticeActivate() {
    return GameDatas::CurrentIndexWatchVideo() < kStepsWithNotice;
}

void WatchAdsItem::Start() {
    rewardsList->Setup(GetGifts(giftPacks));
    EventDispatcher::AddEvent(EventID::IndexWatchVideoChanged, *this, &WatchAdsItem::Setup);
    Setup();
}

void WatchAdsItem::Setup() {
    const int currentIndex = GameDatas::CurrentIndexWatchVideo();
    // With the index at 2, steps 0 and 1 are claimed, step 2 has the button and later ones are
    // locked. Past the last step all are claimed.
    claimedObj->SetActive(index() < currentIndex);
    buttonClaim->SetActive(index() == currentIndex);
    lockObj->SetActive(index() > currentIndex);
}

void WatchAdsItem::WatchVideo() {
    WatchAds::WatchRewardedVideo(Guarded(*this, [this] { Claim(); }));
}

void WatchAdsItem::Claim() {
    GameDatas::SetCurrentIndexWatchVideo(index() + 1);
    EffectManager::GiftsPop(GetGifts(giftPacks));
}

void BuildBoardWatchAds(Object& root) {
    auto& board = root.Add<BoardWatchAds>();
    auto dialog = kit::Dialog(root, {940, 0},
                              {.title = kit::Key("ladder_title"), .closable = true, .ribbon = kit::Purple});
    AddShowcase(dialog, "frost", {828, 300},
                {{"menu/prizes/theatre", {0, 6}, 262},
                 {"menu/shop/gems_3", {-260, 0}, 190},
                 {"menu/shop/crystals_3", {260, 0}, 190}});
    auto steps = kit::Column(dialog, 12);
    ReadData("catalogue/video_ladder.json", [&](const Data& ladder) {
        const std::vector<Data> rows = ladder.Items();
        // With two steps the index would stop at 2, below kStepsWithNotice, and the notice would
        // stay on with nothing to claim.
        if (std::ssize(rows) < kStepsWithNotice) ladder.Fail("the ladder has three steps at least");
        // Comparing addresses needs gifts to be a reference into rows; a copy would match no row
        // and the last step would lose its own look.
        for (const Data& gifts : rows) AddStep(steps, gifts, &gifts == &rows.back());
    });
    board.timeLeft = AddTimeLeft(dialog, "LadderTime", "reset_in");
}

}  // namespace hk
