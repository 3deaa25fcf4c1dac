#pragma once

#include <coroutine>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/scene/block_pool.h"
#include "engine/scene/ref.h"
#include "engine/scene/time.h"

namespace hk {

class Task;

/// What a suspended routine waits for. Write `co_await Seconds(1)` and the like, not this.
struct Wait {
    enum class Kind { nextFrame, gameTime, realTime, condition, endOfFrame };

    Kind kind = Kind::nextFrame;
    double deadline = 0;
    bool (*holds)(void*) = nullptr;
    void* condition = nullptr;
};

/// A coroutine that a component runs with `StartRoutine`, or that another routine runs with `co_await`.
/// It takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    struct promise_type : block_pool::Pooled {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    Frame await_suspend(Frame caller) const {
        frame_.promise().task = caller.promise().task;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {}

private:
    friend class Task;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Parks the task that `frame` runs in until `wait` is over.
void Suspend(Routine::Frame frame, const Wait& wait);

struct Pause : std::suspend_always {
    explicit Pause(Wait::Kind kind, double deadline = 0) : wait{kind, deadline} {}
    void await_suspend(Routine::Frame frame) const { Suspend(frame, wait); }

    Wait wait;
};

inline Pause NextFrame() {
    return Pause(Wait::Kind::nextFrame);
}
/// After this frame's late updates and layout.
inline Pause EndOfFrame() {
    return Pause(Wait::Kind::endOfFrame);
}
/// Game time, which stands still at time scale 0. Even a wait of 0 s lasts a frame.
inline Pause Seconds(float seconds) {
    return Pause(Wait::Kind::gameTime, Time::now() + seconds);
}
inline Pause RealSeconds(float seconds) {
    return Pause(Wait::Kind::realTime, Time::realNow() + seconds);
}

/// Waits for a condition, tested once a frame; one that already holds costs no frame.
template <class Condition>
class Until {
    // GCC 12 destroys the captures of a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: [&]");

public:
    explicit Until(Condition condition) : condition_(condition) {}

    bool await_ready() { return Holds(&condition_); }
    void await_suspend(Routine::Frame frame) {
        Suspend(frame, {Wait::Kind::condition, 0, &Holds, &condition_});
    }
    void await_resume() const {}

private:
    static bool Holds(void* condition) { return static_cast<bool>((*static_cast<Condition*>(condition))()); }

    Condition condition_;
};

/// Calls `step` once a frame with a fraction that runs from 0 to exactly 1 in `seconds` of game time.
template <class Step>
Routine Tween(float seconds, Step step) {
    static_assert(std::is_trivially_destructible_v<Step>, "capture by reference: [&]");
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1.0f);
}

/// `Tween` in real time.
template <class Step>
Routine RealTween(float seconds, Step step) {
    static_assert(std::is_trivially_destructible_v<Step>, "capture by reference: [&]");
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::realDelta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1.0f);
}

/// A started routine. Harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    bool running() const;
    void Stop() const;

private:
    Ref<Task> task_;
};

}  // namespace hk
