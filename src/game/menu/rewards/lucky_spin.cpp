/*
 * Runs a daily prize wheel: it counts the spins left, takes one, draws a slot and pays its prize
 * when the wheel has stopped. A press goes through Spin to SpinAction, directly or after a video;
 * the wheel then signals OnSpiningFinished, and IEPayOut hands over the gift. Counts, keys and the
 * reset time live in GameDatas, and its change events bring the board back to Setup. The loader
 * covers the board from SpinAction until the payout.
 */
#include "game/menu/rewards/lucky_spin.h"

#include "engine/assets/data.h"
#include "game/foundation/ads/watch_ads.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/services/game_analytics.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/deadline.h"
#include "game/menu/parts/prize_widgets.h"
#include "game/menu/rewards/spin_prizes.h"

namespace hk {
namespace {

constexpr float kPayOutDelay = 1;

void AddSpinButton(Object& stage, BoardLuckySpin& board) {
    auto button = kit::Box(stage, "SpinButton", {480, 140}).At(Align::Bottom, 0, 4);
    const auto look = [&](std::string name, const char* art) {
        return kit::Surface(button, art, {}).Named(std::move(name)).Fill();
    };
    board.freeObj = look("SpinFree", "ui/buttons/go");
    board.adsObj = look("SpinForVideo", "ui/buttons/purple");
    kit::Tag(*board.freeObj, "FreeSpin", kit::Key("free"), kit::Danger, {150, 54})
        .root.Pin(Align::TopLeft, 40, -6)
        .Tilt(10);
    kit::Icon(*board.adsObj, "video", 100).Pin(Align::TopLeft, 24, -20).Tilt(10);
    board.countText = kit::Label(button, "SpinsLeft", {}, 56).Fill({60, 2, 60, 20}).Tint(kWhite);
    board.buttonSpin = kit::Tappable(button).OnClick(board, &BoardLuckySpin::Spin);
}

void AddStage(Object& column, BoardLuckySpin& board, const Data& slots) {
    constexpr float kWheelY = 62;
    auto stage = kit::Box(column, "Stage", {1040, 1110});
    kit::Rays(stage, 1250, kit::kAmber.WithAlpha(0.7f)).At(0, kWheelY);
    kit::Picture(stage, "menu/wheel/stand", {860, 322}).At(Align::Bottom, 0, -12);
    board.spin = AddWheel(stage, slots).At(0, kWheelY - 20);
    // The light runs through items in this order, so it has to be the order of the slots round the
    // wheel. The draw uses spinItems, filled from the same search.
    for (SpinItem* slot : stage.object().GetAllInChildren<SpinItem>()) {
        board.spinItems.emplace_back(slot);
        board.items.emplace_back(slot->object());
    }

    const kit::Captioned keys = kit::Counter(stage, "KeyText", "spin_key", 190);
    keys.root.At(Align::TopLeft);
    board.keyText = keys.label;
    board.timeLeft = AddTimeLeft(stage, "SpinTime", "reset_in", 480).At(Align::Top, 0, 4);
    kit::IconButton(stage, "SpinRules", "question", kit::Blue, 110)
        .At(Align::TopRight)
        .OnClick(board, &BoardLuckySpin::ShowIntroduction);
    AddSpinButton(stage, board);
}

Object& AddIntroduction(Object& root) {
    struct Rule {
        const char* icon;
        const char* key;
    };
    constexpr Rule kRules[] = {{"wheel", "spin_rule_daily"},
                               {"spin_key", "spin_rule_keys"},
                               {"check", "spin_rule_slots"},
                               {"gift", "spin_rule_milestones"},
                               {"lucky_grass", "spin_rule_grass"}};

    auto popup = kit::Box(root, "Introduction").Hidden();
    auto dialog = kit::Dialog(popup, {900, 0},
                              {.title = kit::Key("spin_rules"), .closable = true, .ribbon = kit::Blue});
    for (const Rule& rule : kRules) AddExplanation(dialog, rule.icon, rule.key);
    return popup;
}

}  // namespace

void BoardLuckySpin::ResetSpin() {
    if (!HasPassed(GameDatas::timeResetSpin())) return;
    // The deadline moves first: the setters below may raise change events that lead through Setup
    // back into this method, and the nested call then finds the new deadline and returns.
    GameDatas::SetTimeResetSpin(NextMidnight());
    GameDatas::SetCountSpin(0);
    GameDatas::SetSpined({});
}

bool BoardLuckySpin::free() {
    return GameDatas::CountSpin() == 0 || GameDatas::KeySpin() > 0;
}

// Keys add to the daily allowance. With max at 4, two keys and no spin taken, this gives 6 and the
// label reads 6/4.
int BoardLuckySpin::SpinsLeft() const {
    return max + GameDatas::KeySpin() - GameDatas::CountSpin();
}

void BoardLuckySpin::Start() {
    EventDispatcher::AddEvent(EventID::CountSpinChanged, *this, &BoardLuckySpin::Setup);
    EventDispatcher::AddEvent(EventID::KeySpinChanged, *this, &BoardLuckySpin::Setup);
    spin->onSpiningFinished.Add(*this, &BoardLuckySpin::OnSpiningFinished);
}

void BoardLuckySpin::Setup() {
    // Has to come first, or the values shown below would still be those of the day before once
    // midnight has passed.
    ResetSpin();
    freeObj->SetActive(free());
    adsObj->SetActive(!free());
    countText->SetText(Format("{0} ({1}/{2})", Text("spin"), SpinsLeft(), max));
    keyText->SetText(ToString(GameDatas::KeySpin()));
    buttonSpin->interactable = activate();
    timeLeft->CountTo(GameDatas::timeResetSpin(), [this] { Setup(); });
}

void BoardLuckySpin::Spin() {
    if (!activate()) return;
    if (WeightLeft(spinItems) == 0) return GameNotice::PushNotice(Text("notice_spin_allWon"));
    if (free()) return SpinAction();
    WatchAds::WatchRewardedVideo(Guarded(*this, [this] { SpinAction(); }));
    GameAnalytics::LogEventWatchVideo("spin");
}

void BoardLuckySpin::SpinAction() {
    // Blocks a second press, which would stop the running wheel in SetTarget and lose the first
    // prize.
    loader->SetActive(true);
    spin->SetTarget(items, GetItemRandom().object());
    // Keys go before the daily count, so the day's free spin outlasts them: with one key and a
    // count of 0, the first spin leaves the count at 0 and the next is still free.
    if (GameDatas::KeySpin() > 0) {
        GameDatas::SetKeySpin(GameDatas::KeySpin() - 1);
    } else {
        GameDatas::SetCountSpin(GameDatas::CountSpin() + 1);
    }
    GameDatas::SetCountSpinned(GameDatas::CountSpinned() + 1);
}

// The roll has to be below WeightLeft, since SlotOfRoll returns null otherwise; Spin turns away a
// wheel with nothing left before it comes to this.
SpinItem& BoardLuckySpin::GetItemRandom() const {
    return *Ref<SpinItem>(SlotOfRoll(spinItems, Random::Range(0, WeightLeft(spinItems))));
}

void BoardLuckySpin::OnSpiningFinished(const Object& target) {
    StartRoutine(IEPayOut(target.Require<SpinItem>().gift()));
}

Routine BoardLuckySpin::IEPayOut(Gift gift) {
    co_await Seconds(kPayOutDelay);
    loader->SetActive(false);
    // No spin starts here; the signal makes the slots hide the rim round the prize.
    spin->onSpiningStart();
    EffectManager::GiftsPop({gift});
}

void BuildBoardLuckySpin(Object& root) {
    auto& board = root.Add<BoardLuckySpin>();
    auto column = kit::Column(kit::FullScreen(root, kit::Key("spin_title")), 20).At(0, -6);
    ReadData("catalogue/lucky_spin.json", [&](const Data& data) {
        data.Field("spinsPerDay", board.max);
        AddMilestones(column, data["milestones"]);
        AddStage(column, board, data["slots"]);
        AddExchange(column, data["exchange"]);
    });
    board.popupIntroduction = AddIntroduction(root);
    // Added last, so that its touch area lies over the panels and the introduction.
    board.loader = kit::Box(root, "Loader").Fill().Hidden();
    board.loader->Add<TouchArea>();
}

}  // namespace hk
