/*
 * Queues input events as they come and, once a frame, applies them to a list of touches that the
 * polling functions read. BeginFrame first clears away what ended last frame, then moves the
 * wheel's pinch along, then applies the queue until an event has to wait. That event and those
 * behind it stay queued, so their order is kept. A turn of the wheel becomes two extra touches in
 * the same list.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "engine/input/pointer_system.h"

namespace hk::Input {
namespace {

// Negative, to stay apart from the mouse, which is finger 0.
constexpr int kWheelFingers[] = {-1, -2};
constexpr float kSpreadPerNotch = 1.3f;
// The stand-in fingers stay within a few pixels, so that the second is never over something else.
constexpr float kStartSpread = 2;
constexpr float kMinSpread = 0.1f;
constexpr float kMaxSpread = 40;
// They rest on the screen after the last notch, which gives an eased zoom the time to arrive.
constexpr int kPinchRestFrames = 36;

struct WheelPinch {
    Vec2 centre{};
    float spread = kStartSpread;
    int framesLeft = kPinchRestFrames;
};

struct State {
    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    std::optional<WheelPinch> pinch;
    Vec2 pointer{};
    bool heldLastFrame = false;
};
State state;

// The pointer leads into the vector, so it holds only until a touch is added or erased.
Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

void MoveTouch(Touch& touch, Vec2 position) {
    if (position == touch.position) return;
    // Moves within one frame add up: from x 10 to 14 to 19 gives a delta of 9.
    touch.delta += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

// The two touches stay listed as Ended until the next BeginFrame erases them, so that readers see
// them lifted.
void EndPinch() {
    state.pinch.reset();
    for (Touch& touch : state.touches)
        if (touch.fromWheel) touch.phase = TouchPhase::Ended;
}

void AdvancePinch() {
    if (!state.pinch) return;
    // With 36 frames left after a notch, the 36th frame counts down to 0 and still holds; the 37th
    // ends the pinch.
    if (--state.pinch->framesLeft < 0) return EndPinch();
    if (Touch* outer = FindTouch(kWheelFingers[1])) {
        MoveTouch(*outer, state.pinch->centre + Vec2(state.pinch->spread, 0));
    }
}

/// False when the event has to wait for the next frame, because it would hide a press or a release.
bool Apply(const TouchInput& input) {
    using enum TouchInput::Action;
    if (input.action == Down && state.pinch) {
        EndPinch();
        return false;
    }
    Touch* touch = FindTouch(input.finger);
    // A touch shows one press or release per frame. When Down and Up arrive together, the Up waits
    // and ends the touch in the next frame; a new Down waits until the ended touch is gone.
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;

    state.pointer = input.position;
    if (touch) {
        MoveTouch(*touch, input.position);
        if (input.action == Up) touch->phase = TouchPhase::Ended;
    } else if (input.action == Down) {
        state.touches.push_back({.finger = input.finger, .position = input.position});
    }
    return true;
}

auto IsPressOf(Key key) {
    return [key](const InputEvent& event) {
        const auto* pressed = std::get_if<KeyInput>(&event);
        return pressed && pressed->key == key;
    };
}

}  // namespace

void Push(InputEvent event) {
    if (World::Exists()) World::System<PointerSystem>();  // which drains the queue
    state.queue.push_back(std::move(event));
}

std::span<const Touch> Touches() {
    return state.touches;
}

int TouchCount() {
    return static_cast<int>(state.touches.size());
}

Vec2 PointerPosition() {
    return state.touches.empty() ? state.pointer : state.touches.front().position;
}

// Compares whole frames, not fingers: a second finger, or one that lands in the frame in which
// another lifts, is no new press.
bool PointerDown() {
    return !state.heldLastFrame && PointerHeld();
}

bool PointerHeld() {
    return std::ranges::any_of(state.touches, [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

bool PointerUp() {
    return state.heldLastFrame && !PointerHeld();
}

bool KeyDown(Key key) {
    return std::ranges::any_of(state.events, IsPressOf(key));
}

void ConsumeKey(Key key) {
    // Erasing shifts the events, so a span taken from Events() before this no longer holds.
    std::erase_if(state.events, IsPressOf(key));
}

std::span<const InputEvent> Events() {
    return state.events;
}

void PinchByWheel(const WheelInput& wheel) {
    if (!state.pinch) {
        // Real fingers come first: while one is listed, the wheel starts no pinch.
        if (!state.touches.empty()) return;
        state.pinch = WheelPinch{.centre = wheel.position};
        Vec2 position = wheel.position;
        for (const int finger : kWheelFingers) {
            state.touches.push_back({.finger = finger, .position = position, .fromWheel = true});
            position.x += kStartSpread;
        }
    }
    // Multiplying lets opposite notches cancel: 2 grows to 2.6 and shrinks back to 2. The outer
    // finger takes up the new spread at the next BeginFrame.
    const float spread = state.pinch->spread * std::pow(kSpreadPerNotch, wheel.notches);
    state.pinch->spread = std::clamp(spread, kMinSpread, kMaxSpread);
    state.pinch->framesLeft = kPinchRestFrames;
}

void BeginFrame() {
    // Taken before the queue is applied, while the touches still tell of the last frame.
    state.heldLastFrame = PointerHeld();
    state.events.clear();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    AdvancePinch();

    for (; !state.queue.empty(); state.queue.pop_front()) {
        const auto* touch = std::get_if<TouchInput>(&state.queue.front());
        if (touch && !Apply(*touch)) break;
        state.events.push_back(std::move(state.queue.front()));
    }
}

void Reset() {
    state = {};
}

}  // namespace hk::Input
