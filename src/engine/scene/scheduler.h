#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/block_pool.h"
#include "engine/scene/routine.h"

namespace hk {

class Component;
class Scheduler;

/// One started routine or delayed call, with the routines that it is awaiting.
class Task final : public Referable, public block_pool::Pooled {
public:
    /// A task with a `name` is a delayed call.
    Task(Scheduler& scheduler, Component& owner, Routine routine, std::string name);

    const std::string& name() const { return name_; }
    bool ended() const { return owner_ == nullptr; }
    /// Frees the routine; one that is executing goes on to its next wait first.
    void Stop();

private:
    friend class Scheduler;
    friend void Suspend(Routine::Frame frame, const Wait& wait);

    bool IsDue() const;
    void Resume();

    Scheduler& scheduler_;
    Component* owner_;
    Wait wait_;
    std::int64_t suspendedInFrame_ = 0;
    Routine routine_;
    Routine::Frame innermost_;
    bool executing_ = false;
    std::string name_;
};

/// Resumes the world's tasks in the order they were started.
class Scheduler {
public:
    /// Runs the routine to its first wait.
    RoutineHandle Start(Component& owner, Routine routine, std::string name = {});
    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    friend class Task;

    /// A task beside a copy of what it last waited for. Most tasks sleep on a timer, and a crowd has
    /// thousands: their deadlines are read here, in one row, without visiting each task where it lies.
    struct Slot {
        std::unique_ptr<Task> task;
        Wait::Kind kind = Wait::Kind::nextFrame;
        double deadline = 0;
        /// Cleared once the task is seen to have ended; it is then only waiting to be swept out.
        bool live = true;
    };

    void Resume(std::size_t index);
    /// Whether the slot's task could be due, by what the slot alone tells.
    static bool MayBeDue(const Slot& slot);

    std::vector<Slot> slots_;
    /// The indices of the slots that may be due, gathered at the start of each pass.
    std::vector<std::size_t> due_;
    /// Tasks stopped since the last sweep; they are swept out in one go once there are enough of them.
    std::size_t stopped_ = 0;
};

}  // namespace hk
