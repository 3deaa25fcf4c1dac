#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace hk {

class Component;

/// One started routine or delayed call, with the routines that it is awaiting.
class Task final : public Referable {
public:
    /// A task with a `name` is a delayed call.
    Task(Component& owner, Routine routine, std::string name);

    const std::string& name() const { return name_; }
    bool ended() const { return owner_ == nullptr; }
    /// Frees the routine; one that is executing goes on to its next wait first.
    void Stop();

private:
    friend class Scheduler;
    friend void Suspend(Routine::Frame frame, const Wait& wait);

    bool IsDue() const;
    void Resume();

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
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace hk
