/*
 * Adds the pause and speed buttons, which pass their presses to GamePlay_Controller. The speed
 * button keeps no state of its own: it reads the speed from TimeGame at its start and at each
 * SpeedGameChanged, and picks its picture from that. On stage 1 it also runs a routine that shows
 * a bubble for speeding up and later one for slowing down.
 */
#include "game/battle/hud/buttons.h"

#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/time/time_game.h"
#include "game/foundation/widgets/button_keyboard.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {
namespace {

bool IsFast() {
    // Any speed other than 1 counts as fast.
    return TimeGame::TimeSpeedGame() != 1;
}

Object& AddSpeedHint(Object& button, std::string name, std::string key) {
    auto hint = kit::Box(button, std::move(name), {0, 0}).Pin(Align::Left).Hidden();
    // The bubble lets presses through to whatever lies under it.
    hint.Add<CanvasGroup>().blocksRaycasts = false;
    hint.Add<kit::Bob>(Vec2{10, 0}, 0.9f);
    auto bubble = kit::Surface(hint, "bubble", {400, 104}).At(-280, -24);
    kit::Ink(bubble, "Hint", kit::Key(std::move(key)), 36).Fill(Padding::Sides(28, 12));
    kit::Icon(hint, "arrow_right", 80).At(-44, -8);
    return hint;
}

}  // namespace

void ButtonSpeed::Setup() {
    // Index 0 is the blue picture and 1 the gold one, in the order of the list given to ImageUI in
    // AddBattleButtons.
    Require<ImageUI>().SetIndex(IsFast() ? 1 : 0);
}

void ButtonSpeed::Start() {
    Setup();
    EventDispatcher::AddEvent(EventID::SpeedGameChanged, *this, &ButtonSpeed::Setup);
    if (GameSetup::stageSelected == 1) StartRoutine(IEHint());
}

Routine ButtonSpeed::IEHint() {
    co_await EndOfFrame();
    co_await Until([] { return GamePlay_Data::Wave() == 2; });
    x2Obj->SetActive(true);
    // Tests the speed and not the press, so a player who is already fast needs no further press to
    // be rid of the bubble.
    co_await Until(IsFast);
    x2Obj->SetActive(false);
    // A player who first speeds up in a later wave is shown the way back at once.
    co_await Until([] { return GamePlay_Data::Wave() >= 3; });
    x1Obj->SetActive(true);
    // The mirror of the first hint: it stays until the speed is back at 1, after which the routine
    // ends and neither bubble returns.
    co_await Until([] { return !IsFast(); });
    x1Obj->SetActive(false);
}

void AddBattleButtons(Object& parent) {
    auto pause = kit::IconButton(parent, "Pause", "pause", kit::Blue, 116).Pin(Align::TopRight, -80, -76);
    pause.OnClick(*pause, [] { GamePlay_Controller::Instance->PauseGame(); }).Add<ButtonKeyBoard>();

    auto speed = kit::IconButton(parent, "Speed", "speed", kit::Blue, 116).Pin(Align::TopRight, -80, -204);
    speed.OnClick(*speed, [] { GamePlay_Controller::Instance->ChangeSpeedGame(); });
    speed.Add<ImageUI>(std::vector<std::string_view>{"ui/buttons/round_blue", "ui/buttons/round_gold"})
        .updateImage = false;
    auto& button = speed.Add<ButtonSpeed>();
    button.x2Obj = AddSpeedHint(speed, "HintFaster", "hint_speed_up");
    button.x1Obj = AddSpeedHint(speed, "HintSlower", "hint_speed_down");
}

}  // namespace hk
