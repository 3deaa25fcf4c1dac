#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace hk {
namespace {

// Waits are given as floats, so 0.1 s is a hair more than six steps.
constexpr double kSlack = 1e-5;
/// Ended tasks are swept out once they are this share of all.
constexpr std::size_t kSweepShare = 4;

/// Whether a wait on a timer of `kind` for `deadline` is over; only timers have one.
bool Passed(Wait::Kind kind, double deadline) {
    const double now = kind == Wait::Kind::gameTime ? Time::now() : Time::realNow();
    return now + kSlack >= deadline;
}

/// Every cache line of it, wherever in a line it begins.
template <class T>
void PrefetchWhole(const T& object) {
    constexpr std::size_t kLine = 64;
    const auto* start = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(start + offset);
    __builtin_prefetch(start + sizeof(T) - 1);
}

}  // namespace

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

Task::Task(Scheduler& scheduler, Component& owner, Routine routine, std::string name)
    : scheduler_(scheduler),
      owner_(&owner),
      routine_(std::move(routine)),
      innermost_(routine_.frame_),
      name_(std::move(name)) {
    innermost_.promise().task = this;
    owner.tasks_.push_back(this);
}

void Task::Stop() {
    if (Component* owner = std::exchange(owner_, nullptr)) {
        std::erase(owner->tasks_, this);
        ++scheduler_.stopped_;
    }
    if (!executing_) routine_ = {};
}

bool Task::IsDue() const {
    if (ended() || suspendedInFrame_ == Time::frame()) return false;
    switch (wait_.kind) {
        case Wait::Kind::nextFrame: return true;
        case Wait::Kind::gameTime:
        case Wait::Kind::realTime: return Passed(wait_.kind, wait_.deadline);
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
    const std::size_t index = slots_.size();
    Task& task =
        *slots_.emplace_back(std::make_unique<Task>(*this, owner, std::move(routine), std::move(name))).task;
    Resume(index);
    return RoutineHandle(task);
}

void Scheduler::Resume(std::size_t index) {
    Task& task = *slots_[index].task;
    task.Resume();
    // Resuming may have started more tasks, which can move the row.
    Slot& slot = slots_[index];
    slot.kind = task.wait_.kind;
    slot.deadline = task.wait_.deadline;
    slot.live = !task.ended();
}

bool Scheduler::MayBeDue(const Slot& slot) {
    if (!slot.live) return false;
    switch (slot.kind) {
        case Wait::Kind::gameTime:
        case Wait::Kind::realTime: return Passed(slot.kind, slot.deadline);
        case Wait::Kind::endOfFrame: return false;
        default: return true;
    }
}

// Both passes go by index, and only over the tasks they began with: resuming one may start more.

void Scheduler::ResumeDue() {
    // Those that may be due are picked out of the row first, so that the walk over them can ask ahead for
    // what each resumes: nothing that a resume does changes which others may be.
    due_.clear();
    for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
        if (MayBeDue(slots_[i])) due_.push_back(i);
    }
    for (std::size_t next = 0, count = due_.size(); next < count; ++next) {
        // What a task resumes lies elsewhere again, so the walk asks for it in two steps: the task itself,
        // then, once that has come, its routine's frame and the component that runs it.
        if (next + 2 * kPrefetchAhead < count) PrefetchWhole(*slots_[due_[next + 2 * kPrefetchAhead]].task);
        if (next + kPrefetchAhead < count) {
            const Task& ahead = *slots_[due_[next + kPrefetchAhead]].task;
            __builtin_prefetch(ahead.innermost_.address());
            __builtin_prefetch(ahead.owner_);
        }
        const std::size_t i = due_[next];
        const Task& task = *slots_[i].task;
        if (task.ended()) {
            slots_[i].live = false;
        } else if (task.IsDue()) {
            Resume(i);
        }
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
        if (!slots_[i].live || slots_[i].kind != Wait::Kind::endOfFrame) continue;
        const Task& task = *slots_[i].task;
        if (task.ended()) {
            slots_[i].live = false;
        } else if (task.wait_.kind == Wait::Kind::endOfFrame) {
            Resume(i);
        }
    }
    if (stopped_ * kSweepShare < slots_.size()) return;
    std::erase_if(slots_, [](const Slot& slot) { return slot.task->ended(); });
    stopped_ = 0;
}

}  // namespace hk
