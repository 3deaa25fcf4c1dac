#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace hk {

void Suspend(Routine::Frame frame, const Wait& wait) {
    Task& task = *frame.promise().task;
    task.innermost_ = frame;
    task.wait_ = wait;
    task.suspendedInFrame_ = Time::frame();
}

RoutineHandle::RoutineHandle(Task& task) : task_(task) {}

bool RoutineHandle::running() const {
    return task_ && !task_->ended();
}

void RoutineHandle::Stop() const {
    if (task_) task_->Stop();
}

Task::Task(Component& owner, Routine routine, std::string name)
    : owner_(&owner), routine_(std::move(routine)), innermost_(routine_.frame_), name_(std::move(name)) {
    innermost_.promise().task = this;
    owner.tasks_.push_back(this);
}

void Task::Stop() {
    if (Component* owner = std::exchange(owner_, nullptr)) std::erase(owner->tasks_, this);
    if (!executing_) routine_ = {};
}

bool Task::IsDue() const {
    // Waits are given as floats, so 0.1 s is a hair more than six steps.
    constexpr double kSlack = 1e-5;
    if (ended() || suspendedInFrame_ == Time::frame()) return false;
    switch (wait_.kind) {
        case Wait::Kind::nextFrame: return true;
        case Wait::Kind::gameTime: return Time::now() + kSlack >= wait_.deadline;
        case Wait::Kind::realTime: return Time::realNow() + kSlack >= wait_.deadline;
        case Wait::Kind::condition: return wait_.holds(wait_.condition) && !ended();
        case Wait::Kind::endOfFrame: return false;
    }
    return false;
}

void Task::Resume() {
    executing_ = true;
    innermost_.resume();
    executing_ = false;
    if (ended() || routine_.frame_.done()) Stop();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
    if (routine.await_ready()) return {};
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine), std::move(name)));
    task.Resume();
    return RoutineHandle(task);
}

// Both passes go by index, and only over the tasks they began with: resuming one may start more.

void Scheduler::ResumeDue() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (tasks_[i]->IsDue()) tasks_[i]->Resume();
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Task& task = *tasks_[i];
        if (!task.ended() && task.wait_.kind == Wait::Kind::endOfFrame) task.Resume();
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended(); });
}

}  // namespace hk
