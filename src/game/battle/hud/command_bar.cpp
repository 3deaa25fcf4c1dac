/*
 * Assembles the bottom of the battle's screen and adds two nudges for the player. AddCommandBar
 * lays the footer, then the portraits, the talents' button and the item table; the hell-fire hint
 * comes after the table because it is built around one of its slots. ButtonHellFire shows that
 * hint from a routine that watches the wave, while ButtonShowTalent replays a short animation on
 * an event.
 */
#include "game/battle/hud/command_bar.h"

#include "engine/animation/animator.h"
#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/hud/sockets.h"
#include "game/battle/items/item_table.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent_summary.h"
#include "game/battle/talents/talent_summoner.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/widgets/safe_area.h"

namespace hk {
namespace {

void AddTalentButton(Object& bar) {
    auto holder = kit::Box(bar, "Talents").Pin(Align::BottomRight, -326, 60);
    auto& anim = holder.Add<Animator>();
    anim.realTime = true;
    anim.AddState("idle");
    // The holder swells to 1.25 and rocks through 14, -12 and 6 degrees, then ends at size 1 and
    // angle 0, so nothing is left over when the nudge is done.
    anim.AddState("poc", 0.6f)
        .Scale(holder, {{0, 1}, {0.15f, 1.25f}, {0.6f, 1}})
        .Rotate(holder, {{0, 0}, {0.15f, 14}, {0.3f, -12}, {0.45f, 6}, {0.6f, 0}});
    kit::IconButton(holder, "ShowTalents", "book", kit::Quiet, 110)
        .OnClick(holder.Add<ButtonShowTalent>(),
                 [] { GamePlay_Controller::Instance->OpenBoard(BoardTalentSummary::kName); });
}

/// A bubble above the tray, and a light around the slot for as long as the bubble is shown.
void AddHellFireHint(Object& bar, ItemTableElement& slot) {
    // Bubble and light are both children of this hidden box, so switching it alone shows or hides
    // the two together.
    auto hint = kit::Box(bar, "HellFireHint").Fill().Hidden();
    auto bubble = kit::Surface(hint, "bubble", {560, 160}).At(Align::BottomRight, -10, 322);
    bubble->raycastTarget = false;
    bubble.Add<kit::Bob>(Vec2{0, 8}, 1.2f);
    kit::Picture(bubble, "cards/items/hellFire", {112, 112}).At(Align::Left, 26);
    kit::Ink(bubble, "HellFireHintText", kit::Key("hint_hell_fire"), 36).Fill({144, 24, 26, 24})->wrap = true;

    const auto& socket = RectTransform::Of(slot.object());
    const Vec2 place = socket.anchoredPosition();
    // Copies the slot's size and offset once, while the bar is built. The light fits only as long
    // as the slot is itself pinned to the bottom right, and it does not follow a slot that is
    // moved later.
    auto light = kit::Box(hint, "Light", socket.size()).Pin(Align::BottomRight, place.x, place.y);
    Sockets::AddHalo(light, kit::kGold).SetActive(true);
    // The component must sit on the slot itself, since its routine asks its own object for the
    // ItemTableElement.
    slot.object().Add<ButtonHellFire>().tutorialObj = hint;
}

}  // namespace

void ButtonHellFire::Start() {
    if (GameSetup::stageSelected == 1) StartRoutine(IEHint());
}

Routine ButtonHellFire::IEHint() {
    constexpr int kHintWave = 5;
    constexpr float kDelay = 2;

    co_await EndOfFrame();
    // Needs the wave to be exactly 5; while a battle stands at a later wave the hint stays hidden.
    co_await Until([] { return GamePlay_Data::Wave() == kHintWave; });
    co_await Seconds(kDelay);
    tutorialObj->SetActive(true);
    co_await Until([this] { return Require<ItemTableElement>().selected(); });
    tutorialObj->SetActive(false);
}

void ButtonShowTalent::Start() {
    // WaveNotification posts this event when its banner ends, so the nudge does not compete with
    // the banner.
    EventDispatcher::AddEvent(EventID::WaveDelayChanged, *this, &ButtonShowTalent::Poc);
}

void ButtonShowTalent::Poc() {
    Require<Animator>().Restart("poc");
}

void AddCommandBar(Object& hud) {
    constexpr float kLedgeHeight = 138;
    // The ledge runs on below the safe area, to the edge of any screen.
    constexpr float kBleed = 200;

    auto bar = kit::Box(hud, "CommandBar").Fill();
    bar.Add<SafeArea>();
    // The surface is 138 + 200 = 338 high and starts 200 below the bar, which leaves 138 showing
    // above the safe area's lower edge.
    kit::Surface(bar, "footer", {}).Dock(Align::Bottom, kLedgeHeight + kBleed, {.bottom = -kBleed});
    AddHeroPortraits(bar);
    AddTalentButton(bar);
    AddHellFireHint(bar, *AddItemTable(bar).hellFireElement);
    bar.Add<TalentSummoner>().uiCanvas = bar;
}

}  // namespace hk
