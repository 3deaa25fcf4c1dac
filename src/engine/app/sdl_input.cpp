/*
 * Turns one SDL event at a time into at most one piece of queued input. Mouse, wheel and finger
 * positions pass through `toScreen` as fractions of the window, while key presses go through a
 * fixed table. Events that match no case are dropped.
 */
#include "engine/app/sdl_input.h"

#include "engine/input/input.h"

namespace hk {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        case SDLK_b: return Key::B;
        default: return Key::None;
    }
}

}  // namespace

void PushInput(const SDL_Event& event, Vec2 windowSize, const Affine& toScreen) {
    using Action = TouchInput::Action;
    // SDL counts mouse positions in window units, so `windowSize` must be in those and not in
    // pixels: x 200 in a window 400 wide becomes 0.5.
    const auto mouse = [&](int x, int y) { return toScreen * (Vec2(x, y) / windowSize); };
    const auto finger = [&](Action action) {
        // The mask keeps the number small and non-negative, so that a finger's id lies above
        // `kMouse`: finger 0 becomes `kMouse` + 1. Its position needs no division, as SDL gives it
        // in fractions already.
        const int id = TouchInput::kMouse + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
        Input::Push(TouchInput{action, toScreen * Vec2{event.tfinger.x, event.tfinger.y}, id});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Push(TouchInput{event.button.state == SDL_PRESSED ? Action::Down : Action::Up,
                                   mouse(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            Input::Push(TouchInput{Action::Move, mouse(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            Input::Push(WheelInput{mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN: finger(Action::Down); break;
        case SDL_FINGERMOTION: finger(Action::Move); break;
        case SDL_FINGERUP: finger(Action::Up); break;
        case SDL_KEYDOWN:
            // SDL sends this again while a key is held, so a held Backspace is pushed repeatedly.
            if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) Input::Push(KeyInput{key});
            break;
        case SDL_TEXTINPUT: Input::Push(TextEntry{event.text.text}); break;
        default: break;
    }
}

}  // namespace hk
