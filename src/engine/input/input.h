#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace hk {

enum class Key { None, Escape, Enter, Backspace, Delete, Space, Tab, Left, Right, Up, Down, Home, End, A, B };

/// A finger, or the mouse with its left button, at a screen point (pixels, y up).
struct TouchInput {
    enum class Action { Down, Move, Up };
    static constexpr int kMouse = 0;

    Action action = Action::Move;
    Vec2 position{};
    int finger = kMouse;
};

/// Turns of the mouse wheel; positive is away from the player (scroll up, zoom in).
struct WheelInput {
    Vec2 position{};
    float notches = 0;
};

/// A key going down, or repeating while held.
struct KeyInput {
    Key key = Key::None;
};

/// Typed characters, in UTF-8.
struct TextEntry {
    std::string text;
};

using InputEvent = std::variant<TouchInput, WheelInput, KeyInput, TextEntry>;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};
    /// One of the two fingers that stand in for the wheel. They can be polled but press nothing.
    bool fromWheel = false;
};

/// What the player is doing this frame. Events are queued as they come and take effect at the start of the
/// next frame; a tap shorter than a frame is spread over two, so that polling always sees its press.
namespace Input {

void Push(InputEvent event);

/// The fingers in the order they came down, including those lifted this frame.
std::span<const Touch> Touches();
int TouchCount();

/// Where the first finger is; without one, where the mouse or the last finger was.
Vec2 PointerPosition();
/// The first finger came down this frame.
bool PointerDown();
bool PointerHeld();
/// The last finger was lifted this frame.
bool PointerUp();

bool KeyDown(Key key);
/// Hides this frame's presses of a key from those who ask later.
void ConsumeKey(Key key);
/// This frame's events in order, for readers to whom the order of keys and characters matters.
std::span<const InputEvent> Events();

/// Plays a turn of the wheel as two fingers spreading or closing at its position.
void PinchByWheel(const WheelInput& wheel);

/// Applies the queued events. `PointerSystem` calls it once a frame.
void BeginFrame();
/// Forgets all fingers and queued events.
void Reset();

}  // namespace Input
}  // namespace hk
