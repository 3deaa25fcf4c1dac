/*
 * Narrows the menu to one button at a time. A hint raises that button above the shade, leaves it
 * alone active and points the hand at it; ending the hint takes all of this back. `Hold` fills a
 * pause between hints by blocking input without darkening the menu.
 */
#include "game/tutorial/menu/focus.h"

#include "game/foundation/kit/kit.h"
#include "game/foundation/widgets/tutorial_focus.h"
#include "game/menu/menu.h"
#include "game/tutorial/hand.h"

namespace hk {

void FocusShade::Set(State state) {
    state_ = state;
    // A clear sheet still catches taps. Turning it off lets them through at once, even while the
    // darkness is fading.
    Require<Image>().raycastTarget = state != State::off;
}

void FocusShade::Update() {
    constexpr float kDarkness = 0.48f;
    constexpr float kFadeSeconds = 0.25f;
    Color& color = Require<Image>().color;
    // The alpha changes by 0.48 / 0.25 = 1.92 a second, and a hint that follows soon starts from
    // whatever darkness is left.
    color.a = MoveTowards(color.a, state_ == State::dark ? kDarkness : 0,
                          kDarkness / kFadeSeconds * Time::realDelta());
}

void GameMenu_Tutorials::HintButton(Object& button) const {
    UIActivateTutorial::SetLayer(button, kButtonOrder);
    UIActivateTutorial::ActiveOnly(&button);
    shade->Set(FocusShade::State::dark);
    hand->SetPoints(button);
}

void GameMenu_Tutorials::EndHint(Object& button) const {
    UIActivateTutorial::RemoveLayer(button);
    hand->TurnOff();
    shade->Set(FocusShade::State::off);
    UIActivateTutorial::ActiveAll();
}

void GameMenu_Tutorials::Hold() const {
    UIActivateTutorial::ActiveOnly(nullptr);
    shade->Set(FocusShade::State::clear);
}

Routine GameMenu_Tutorials::IEOpenTab(Ref<Object> button, Ref<Object> page) {
    // `page` lives in this coroutine's frame, which lasts until the awaited hint is over, so it
    // can be captured by reference.
    co_await HintButton(button, [&] { return Menu::Instance->tabSelected == page; });
}

FocusShade& AddFocusShade(Object& layer) {
    auto sheet = kit::Box(layer, "FocusShade").Fill();
    sheet.Add<Canvas>().order = GameMenu_Tutorials::kShadeOrder;
    sheet.Add<Image>().color = kit::kNight.WithAlpha(0);
    auto& shade = sheet.Add<FocusShade>();
    shade.Set(FocusShade::State::off);
    return shade;
}

}  // namespace hk
