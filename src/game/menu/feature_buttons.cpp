/*
 * Builds two columns of badge buttons from constant tables and decides which of them are visible.
 * A table entry can name a rule component, which evaluates its condition at `Start` and again at
 * each event it was given, then switches its own object on or off. Red dots follow the same
 * pattern but ask another object for the answer. Presses lead to `Board_UIs`, which opens a board
 * by its name.
 */
#include "game/menu/feature_buttons.h"

#include <array>
#include <span>

#include "engine/core/log.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/image_widgets.h"
#include "platform/clock.h"

namespace hk {
namespace {

// `board` serves twice: as the name passed to `OpenBoard` and in the name of the button, so
// "BoardQuest" gives "OpenBoardQuest".
struct Feature {
    const char* board;
    const char* icon;
    const char* caption;
    kit::Tone tone;
    /// Adds the `UIActivate` of a button that is not always there.
    void (*addRule)(Object&) = nullptr;
};

// Turns a rule type into a plain function, whose address a `constexpr` table can hold.
template <class Rule>
void ShownBy(Object& button) {
    button.Add<Rule>();
}

constexpr std::array kOffers{
    Feature{"BoardBeginer", "gift", "feature_beginner", kit::Gold, ShownBy<ButtonBeginer>},
    Feature{"BoardBigSale", "sell", "feature_big_sale", kit::Gold, ShownBy<ButtonBigSale>},
    Feature{"BoardUnlockHeroPackage", "helmet", "feature_hero_pack", kit::Danger, ShownBy<ButtonHeroPackage>},
    Feature{"BoardUnlockTowerPackage", "tower", "feature_tower_pack", kit::Danger,
            ShownBy<ButtonUnlockTowerPackage>},
    Feature{"BoardItemPackage", "bomb", "feature_item_pack", kit::Danger},
    Feature{"BoardRemoveAds", "no_ads", "feature_no_ads", kit::Purple},
};

constexpr std::array kEveryday{
    Feature{"BoardDailyGift", "calendar", "feature_daily_gift", kit::Blue},
    Feature{"BoardQuest", "quest", "feature_quests", kit::Blue},
    Feature{"BoardLuckySpin", "wheel", "feature_lucky_spin", kit::Blue},
    Feature{"BoardWatchAds", "video", "feature_videos", kit::Blue},
    Feature{"BoardRate", "star", "feature_rate", kit::Blue, ShownBy<ButtonRate>},
    Feature{"BoardAds", "gamepad", "more_games", kit::Blue, ShownBy<ButtonAds>},
};

/// An icon in a frame of that size, over a caption.
kit::Widget<RectTransform> AddBadge(Object& parent, const Feature& feature, float size) {
    // The box is 26 taller than the frame, while the caption strip is 44 high, so the two overlap
    // by 18. At size 124 the box is 136 x 150 and the strip begins 106 from the top.
    auto badge = kit::Box(parent, "Feature", Vec2{size} + Vec2{12, 26});
    auto frame = kit::Frame(badge, feature.tone, Vec2{size}).At(Align::Top);
    kit::Icon(frame, feature.icon, size * 0.76f).At(0, 6).Add<Shiny>();
    auto strip = kit::Surface(badge, "pill", {size + 32, 44}).At(Align::Bottom);
    strip->borderScale = 0.6f;
    kit::Label(strip, "Caption", kit::Key(feature.caption), 26).Fill({10, 0, 10, 2});
    // Without a rule nothing here hides the badge, so it stays visible.
    if (feature.addRule) feature.addRule(badge);
    return badge;
}

void AddColumn(Object& area, std::span<const Feature> features, Align corner, float x) {
    auto column = kit::Column(area, 20).At(corner, x, 0);
    for (const Feature& feature : features) OpensBoard(AddBadge(column, feature, 124), feature.board);
}

}  // namespace

void UIActivate::Start() {
    // Events report only later changes, so the present state is applied once by hand. A rule
    // without events, such as `ButtonRate`, is not asked again by this class.
    Setup();
    for (const EventID event : events_) EventDispatcher::AddEvent(event, *this, &UIActivate::Setup);
}

bool OfferButton::activate() const {
    // A zero end means that no countdown has begun and counts as available. Otherwise the end must
    // lie in the future; one equal to the present moment is already over. A purchase overrides
    // both.
    return !GameDatas::IsBoughtBoard(boardID_) && (timeTarget().IsZero() || timeTarget() > platform::Now());
}

DateTime OfferButton::timeTarget() const {
    return GameDatas::GetTimeLife(boardID_);
}

void OfferButton::SetTimeTarget(DateTime end) const {
    GameDatas::SetTimeLife(boardID_, end);
}

bool ButtonBigSale::activate() const {
    // The base accepts a zero end, so that case has to be excluded here before its other
    // conditions are used.
    return GameDatas::IsBoughtBoard(BoardID::boardBeginer) && !timeTarget().IsZero() &&
           OfferButton::activate();
}

bool ButtonAds::activate() const {
    // Needs stage 2 or later. A pop count of 8 still shows the button; 9 does not.
    return GameDatas::StageCurrent() > 1 && GameDatas::GetCountPopBoard(BoardID::boardAds) < kMostPops;
}

bool ButtonTournament::activate() const {
    return GameDatas::StageCurrent() >= GameDatas::stageUnlockTournament;
}

void ButtonTournament::Play() {
    // Asks again at the press instead of relying on visibility that was settled earlier. Below the
    // unlocking stage the player gets a notice naming that stage, and no board opens.
    if (!activate())
        return GameNotice::PushNotice(Text("notice_unlockAtStage", GameDatas::stageUnlockTournament));
    Board_UIs::Instance->OpenBoard("BoardTournament");
}

void NoticeNode::Setup() {
    // A missing target and a target without `INotice` end alike: a log entry and a hidden dot.
    auto* notice = target ? target->Get<INotice>() : nullptr;
    if (!notice) Log::Info("{}: this dot has no target to ask", object().Path());
    object().SetActive(notice && notice->NoticeActivate());
}

void NoticeNode::Start() {
    Setup();
    // The list is read once, so it must be filled before `Start` runs, as `AddNoticeNode` does
    // straight after adding the component. Events put in later are not subscribed.
    for (const EventID event : eventsCatcher) EventDispatcher::AddEvent(event, *this, &NoticeNode::Setup);
}

NoticeNode& AddNoticeNode(Object& button, Object& target, std::vector<EventID> events) {
    auto& node = kit::RedDot(button).Named(button.name() + "Dot").Add<NoticeNode>();
    node.target = target;
    node.eventsCatcher = std::move(events);
    return node;
}

void OpensBoard(Object& button, std::string boardName) {
    // Has to precede the click handler, which moves `boardName` away.
    button.SetName("Open" + boardName);
    // An object that already has a `Button` keeps it; others are made tappable first, since
    // `Require` needs one below.
    if (!button.Get<Button>()) kit::Tappable(button);
    button.Require<Button>().OnClick(button,
                                     [name = std::move(boardName)] { Board_UIs::Instance->OpenBoard(name); });
}

void AddFeatureButtons(Object& area) {
    constexpr float kMargin = 22;
    AddColumn(area, kOffers, Align::TopLeft, kMargin);
    AddColumn(area, kEveryday, Align::TopRight, -kMargin);
}

Object& AddTournamentButton(Object& parent) {
    constexpr Feature kTournament{"BoardTournament", "trophy", "feature_tournament", kit::Purple};
    auto badge = AddBadge(parent, kTournament, 160).Named(Format("Open{0}", kTournament.board));
    // Goes through `Play` instead of `OpensBoard`, so that the stage is checked before the board
    // opens. That is why the "Open" name is given by hand above.
    kit::Tappable(badge).OnClick(badge.Add<ButtonTournament>(), &ButtonTournament::Play);
    return badge;
}

}  // namespace hk
