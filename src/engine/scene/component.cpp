/*
 * Runs a component's life cycle and starts and stops its timed work. Routines and delayed calls
 * both become tasks of the world's scheduler, told apart by name: a routine's is empty. Wake acts
 * once, then SyncEnabled weighs the flags against live_ and calls OnEnable or OnDisable only on a
 * change.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace hk {
namespace {

Routine IECallLater(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

// Started at 10 s with first 2 and interval 0.5, it aims at 12, 12.5, 13 and so on.
Routine IECallRepeatedly(float first, float interval, Action action) {
    // Deadlines add up exactly, so that rounding to frames does not stretch the interval.
    for (double due = Time::now() + first;; due += interval) {
        co_await Pause(Wait::Kind::gameTime, due);
        action();
    }
}

}  // namespace

Component::~Component() {
    while (!tasks_.empty()) tasks_.back()->Stop();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncEnabled();
}

template <class Predicate>
void Component::StopTasks(Predicate which) {
    // Searches from the front again after each Stop, which must take the task out of tasks_ or the
    // loop would not end.
    for (auto found = tasks_.begin(); (found = std::ranges::find_if(tasks_, which)) != tasks_.end();) {
        (*found)->Stop();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy()) return {};
    return World::Current().scheduler_->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    StopTasks([](const Task* task) { return task->name().empty(); });
}

// With an empty name the call would count as a routine: StopAllRoutines ends it and CancelInvoke()
// passes it over.
void Component::Invoke(std::string name, float seconds, Action action) {
    World::Current().scheduler_->Start(*this, IECallLater(seconds, std::move(action)), std::move(name));
}

void Component::InvokeRepeating(std::string name, float first, float interval, Action action) {
    World::Current().scheduler_->Start(*this, IECallRepeatedly(first, interval, std::move(action)),
                                       std::move(name));
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(tasks_, [name](const Task* task) { return task->name() == name; });
}

void Component::CancelInvoke(std::string_view name) {
    StopTasks([name](const Task* task) { return task->name() == name; });
}

void Component::CancelInvoke() {
    StopTasks([](const Task* task) { return !task->name().empty(); });
}

void Component::Wake() {
    if (std::exchange(awake_, true)) return;
    Announce();
    Awake();
}

void Component::SyncEnabled() {
    const bool live = awake_ && enabled_ && object_->activeInHierarchy();
    // The new state is stored before the callback, so a SetEnabled made inside it compares with
    // the current one.
    if (std::exchange(live_, live) == live) return;
    if (live) {
        World::Current().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace hk
