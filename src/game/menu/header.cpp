/*
 * Assembles the strip at the top of the menu and keeps its figures current. The builders create
 * widgets, hand references to display components and register places with the `EffectManager`.
 * Those components listen for events and redraw from `GameDatas`, with a first fill in `Start`
 * because events report only later changes. Balances differ in that they count towards a new
 * figure over several frames.
 */
#include "game/menu/header.h"

#include "game/foundation/catalogue/sprite_library_asset.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/menu/feature_buttons.h"
#include "game/menu/menu.h"

namespace hk {
namespace {

/// About how long a count takes, unless the change is so small that it goes one by one.
constexpr int kFramesPerCount = 50;

// Every kind other than `gem` is read as crystals, so callers must pass one of the two currencies.
int BalanceOf(GiftKind currency) {
    return currency == GiftKind::gem ? GameDatas::Gem() : GameDatas::Crystal();
}

// The threshold belongs to the level after the current one: at level 4 it is the one for level 5.
int ExpForNextLevel() {
    return GameDatas::GetExpForLevelPlayer(GameDatas::VipCurrent() + 1);
}

float Share(int part, int whole) {
    // Converts before dividing, as 3 / 4 in integers would give 0 instead of 0.75. `whole` must
    // not be zero.
    return static_cast<float>(part) / static_cast<float>(whole);
}

void AddPlayerPanel(Object& strip, EffectManager& effects) {
    auto panel = kit::Box(strip, "Player", {440, 176}).At(Align::Left, 12, 0);
    auto& player = panel.Add<PlayerExperience>();
    kit::Inset(panel, {340, 160}).At(Align::Right);
    player.nameText = kit::Label(panel, "PlayerName", {}, 38).Size(246, 50).Justify(Align::Left).At(82, 48);
    // A player's name is shown literally, so markup typed into it has no effect.
    player.nameText->richText = false;
    player.vipText = kit::Label(panel, "PlayerLevel", {}, 30)
                         .Size(246, 40)
                         .Justify(Align::Left)
                         .At(82, 5)
                         .Tint(kit::kGold);
    auto bar = kit::ProgressBar(panel, "ExpBar", {252, 44}, kit::Go).At(80, -42);
    player.progress = bar;
    player.expText = kit::Label(bar, "PlayerExp", {}, 26).Fill({12, 0, 12, 2});
    effects.expTrans = bar;

    auto medal = kit::Picture(panel, "ui/panels/medallion", {180, 180}).At(Align::Left, -4, 0);
    // Added between the medallion and the ring, both 180 wide, so that the ring frames the edge of
    // the smaller avatar. The picture stays empty until `SetAvatar` runs.
    player.avatar = kit::Picture(medal, "", {156, 156});
    kit::Picture(medal, "ui/panels/ring", {180, 180});
    OpensBoard(panel, "BoardProfilePlayer");
}

Object& AddShopCounter(Object& row, GiftKind currency) {
    const kit::Captioned counter = AddBalance(row, currency);
    counter.root.Flex();
    counter.label.Fill({68, 4, 50, 6});
    kit::Picture(counter.root, "ui/buttons/round_go", {58, 58}).Pin(Align::Right, -24, 0);
    kit::Icon(counter.root, "plus", 34).Pin(Align::Right, -24, 3);
    kit::Tappable(counter.root).OnClick(*counter.root, [] { Menu::Instance->SelectTab(MenuTab::kShop); });
    // Hands back the currency's icon and not the whole counter, so that rewards have the icon as
    // their target. The lookup is by name and its result is dereferenced, so a child called "Icon"
    // must exist.
    return *counter.root.object().Find("Icon");
}

void AddPassBar(Object& parent, EffectManager& effects) {
    auto banner = kit::Surface(parent, "menu/tabs/pass", {}).Dock(Align::Bottom, 84, {24, 0, 124, 0});
    auto& pass = banner.Add<BattlePassPoint>();
    auto bar = kit::ProgressBar(banner, "PassBar", {200, 44}, kit::Gold).Fill({76, 18, 92, 22});
    pass.slider = bar;
    pass.progressText = kit::Label(bar, "PassPoints", {}, 26).Fill({12, 0, 12, 2});
    effects.battlePassTrans = kit::Icon(banner, "pass_point", 96).Pin(Align::Left, 22, 0);
    auto badge = kit::Picture(banner, "menu/tabs/level_badge").Pin(Align::Right, -50, 2);
    pass.levelText = kit::Label(badge, "PassLevel", {}, 34).Fill({8, 0, 8, 8});
    OpensBoard(banner, "BoardBattlePass");
}

}  // namespace

// Shows the stored balance at once, without counting, so a label that was hidden during a change
// comes back with the right figure.
template <GiftKind currency>
void BalanceLabel<currency>::OnEnable() {
    Show(BalanceOf(currency));
}

template <GiftKind currency>
void BalanceLabel<currency>::Start() {
    const EventID changed = currency == GiftKind::gem ? EventID::GemChanged : EventID::CrystalChanged;
    // The payload of both events must hold an `int`, because `std::get` throws on another type.
    EventDispatcher::AddEvent(
        changed, *this, [this](const EventPayload& balance) { OnBalanceChanged(std::get<int>(balance)); });
    Show(BalanceOf(currency));
}

template <GiftKind currency>
void BalanceLabel<currency>::OnBalanceChanged(int balance) {
    // A hidden label skips the count and takes the stored balance directly.
    if (!object().activeInHierarchy()) return Show(BalanceOf(currency));
    // Only one count may run, or two would pull the figure towards different targets. The new one
    // goes on from the figure on display, since `current_` moves with each step.
    StopAllRoutines();
    StartRoutine(IESetValue(balance));
}

template <GiftKind currency>
Routine BalanceLabel<currency>::IESetValue(int value) {
    // Whoever changed the balance sends its icons flying only afterwards.
    co_await EndOfFrame();
    co_await Until([] { return BalanceHold<currency>::active; });
    // From 0 to 1000 the step is 20, which takes 50 frames. From 0 to 105 it is 2, which takes 53.
    // From 0 to 30 the division gives 0, so the minimum of 1 applies; without it the loop would
    // never end.
    const int step = std::max(1, std::abs(value - current_) / kFramesPerCount);
    while (current_ != value) {
        // The clamp handles both directions and shortens the last step: with a step of 2, 104 goes
        // to 105 and not past it, so the loop's test for equality is met.
        Show(current_ + std::clamp(value - current_, -step, step));
        co_await NextFrame();
    }
}

// Sets `current_` and the text together, so that a later count starts from what the player sees.
template <GiftKind currency>
void BalanceLabel<currency>::Show(int value) {
    current_ = value;
    Require<Label>().SetText(std::to_string(value));
}

// The member templates are defined in this source file, so both currencies must be instantiated
// here for other files to link against them.
template class BalanceLabel<GiftKind::crystal>;
template class BalanceLabel<GiftKind::gem>;

void PlayerExperience::Start() {
    EventDispatcher::AddEvent(EventID::PlayerAvatarChanged, *this, &PlayerExperience::SetAvatar);
    EventDispatcher::AddEvent(EventID::PlayerNameChanged, *this, &PlayerExperience::SetName);
    EventDispatcher::AddEvent(EventID::ServiceChanged, *this, &PlayerExperience::SetName);
    // Level and experience share one refresh, because a new level also changes the threshold that
    // the experience is measured against.
    EventDispatcher::AddEvent(EventID::VipChanged, *this, &PlayerExperience::SetLevel);
    EventDispatcher::AddEvent(EventID::PlayerExpChanged, *this, &PlayerExperience::SetLevel);
    SetAvatar();
    SetName();
    SetLevel();
}

void PlayerExperience::SetAvatar() {
    avatar->sprite = SpriteLibraryAsset::GetPlayerAvatar(GameDatas::PlayerAvatarIndex());
}

void PlayerExperience::SetName() {
    nameText->SetText(GameDatas::PlayerName());
}

void PlayerExperience::SetLevel() {
    vipText->SetText(Text("player_level", GameDatas::VipCurrent()));
    expText->SetText(Format("{0}/{1}", GameDatas::PlayerExpCurrent(), ExpForNextLevel()));
    progress->SetValue(Share(GameDatas::PlayerExpCurrent(), ExpForNextLevel()));
}

void LevelBar::Show(int level, int points, int needed) {
    using GameExtension::ConvertToShortNumber;
    levelText->SetText(std::to_string(level));
    // The bar works from the exact points; only the text beside it is shortened.
    slider->SetValue(Share(points, needed));
    progressText->SetText(Format("{0}/{1}", ConvertToShortNumber(points), ConvertToShortNumber(needed)));
}

void Exp::Start() {
    EventDispatcher::AddEvent(EventID::PlayerExpChanged, *this, &Exp::Setup);
    Setup();
}

void Exp::Setup() {
    Show(GameDatas::VipCurrent(), GameDatas::PlayerExpCurrent(), ExpForNextLevel());
}

void BattlePassPoint::Start() {
    EventDispatcher::AddEvent(EventID::BattlePassPointChanged, *this, &BattlePassPoint::Setup);
    EventDispatcher::AddEvent(EventID::BattlePassLevelChanged, *this, &BattlePassPoint::Setup);
    Setup();
}

void BattlePassPoint::Setup() {
    // Read once, so that the level on the badge and the threshold, which is that of the next
    // level, belong together.
    const int level = GameDatas::BattlePassLevel();
    Show(level, GameDatas::battlePassPoint(), GameDatas::GetBattlePassPointForLevel(level + 1));
}

kit::Captioned AddBalance(Object& parent, GiftKind currency, float width) {
    const bool gems = currency == GiftKind::gem;
    const kit::Captioned counter =
        kit::Counter(parent, gems ? "GemText" : "CrystalText", Name(currency), width);
    // The currency is a template argument of the label but a run-time value here, so each case has
    // to be spelled out.
    if (gems) {
        counter.label.Add<Gem>();
    } else {
        counter.label.Add<Crystal>();
    }
    return counter;
}

kit::Widget<Exp> AddExpBar(Object& parent) {
    auto bar = kit::ProgressBar(parent, "SmallExpBar", {340, 48}, kit::Go);
    auto& exp = bar.Add<Exp>();
    exp.slider = bar;
    // The left inset is larger than the right one, 36 against 12, to make room for the level badge
    // pinned to that side.
    exp.progressText = kit::Label(bar, "SmallExp", {}, 28).Fill({36, 0, 12, 2});
    auto badge = kit::Picture(bar, "menu/tabs/level_badge").Pin(Align::Left);
    exp.levelText = kit::Label(badge, "SmallLevel", {}, 34).Fill({8, 0, 8, 8});
    return exp;
}

Object& AddHeader(Object& hud, EffectManager& effects) {
    auto header = kit::Surface(hud, "header", {}).Named("Header").Dock(Align::Top, kHeaderHeight + 20);
    // The header is 236 high, so insets of 10 and 42 leave 184 for the strip, enough for the
    // player's panel of 176.
    auto strip = kit::Box(header, "Strip").Fill({0, 10, 0, 42});
    AddPlayerPanel(strip, effects);

    // Starts to the right of the player's panel, which ends at 12 + 440 = 452.
    auto right = kit::Box(strip, "Wallet").Fill({470, 0, 20, 2});
    auto counters = kit::Row(right, 18).Dock(Align::Top, 88);
    effects.gemTrans = AddShopCounter(counters, GiftKind::gem);
    effects.crystalTrans = AddShopCounter(counters, GiftKind::crystal);
    AddPassBar(right, effects);
    OpensBoard(kit::IconButton(right, "Settings", "settings", kit::Blue, 96).At(Align::BottomRight, 0, -6),
               "BoardSettings");
    return header;
}

}  // namespace hk
