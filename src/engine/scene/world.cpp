/*
 * Drives a world from construction to teardown and fixes the order of work within a frame. Enabled
 * components come in through `Enlist`, which queues them for `Start` and for the per-frame lists
 * that `Step` runs. The queues hold `Ref`s, tested before use because an object may be gone by its
 * turn. Scene changes and queued destruction wait for set points in `Step`.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/scene/scheduler.h"

namespace hk {

World::World() : scheduler_(std::make_unique<Scheduler>()), scene_(std::make_unique<Object>("")) {
    if (current_) throw std::logic_error("there is a world already");
    current_ = this;
    Time::Reset();
    for (Object* holder : {&persistent_, scene_.get()}) {
        holder->dormant_ = false;
        holder->SyncActive();
    }
}

World::~World() {
    quitting();
    // All holders are retired before any is emptied, so whatever retiring sets off still finds the
    // others' objects in place.
    for (Object* holder : {scene_.get(), &persistent_, &prototypes_}) holder->Retire();
    for (Object* holder : {scene_.get(), &persistent_, &prototypes_}) {
        while (holder->childCount() > 0) holder->children_.back()->Detach();
    }
    // Newest first: a system that another asked for in its constructor was appended earlier, and
    // so outlives it.
    while (!systems_.empty()) {
        const auto system = std::move(systems_.back());
        systems_.pop_back();
    }
    current_ = nullptr;
}

void World::Step() {
    // The request is cleared before the change, so a `LoadScene` made while the new scene wakes
    // holds for the next step.
    if (nextScene_) ChangeScene(*std::exchange(nextScene_, std::nullopt));
    Time::Advance();
    RunSystems(Phase::input);
    RunFirstFrames();
    updates_.Run();
    scheduler_->ResumeDue();
    RunSystems(Phase::animation);
    RunSystems(Phase::contacts);
    // Starts what the updates and routines enabled, in time for the late updates, which skip
    // unstarted components.
    RunFirstFrames();
    lateUpdates_.Run();
    RunFirstFrames();
    RunSystems(Phase::layout);
    scheduler_->ResumeAtEndOfFrame();
    DestroyDoomed();
    RunSystems(Phase::finish);
}

Object* World::Find(std::string_view name) {
    Object* found = scene_->Find(name);
    return found ? found : persistent_.Find(name);
}

void World::AddScene(std::string name, Builder build) {
    scenes_[std::move(name)] = std::move(build);
}

void World::LoadScene(std::string name) {
    if (!scenes_.contains(name)) throw std::runtime_error("there is no scene named \"" + name + "\"");
    nextScene_ = std::move(name);
}

void World::ChangeScene(const std::string& name) {
    // The nameless scene that the world begins with is not announced as unloaded.
    const bool hadScene = !sceneName().empty();
    scene_->Retire();
    scene_ = std::make_unique<Object>(name);
    if (hadScene) sceneUnloaded();
    scenes_.at(name)(*scene_);
    scene_->dormant_ = false;
    scene_->SyncActive();
    sceneLoaded();
}

void World::Enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    updates_.Add(component);
    lateUpdates_.Add(component);
}

void World::RunFirstFrames() {
    // A `Start` may enable more components, so rounds go on until none are left. One disabled
    // before its turn is dropped with `started_` still false, and is queued again by its next
    // `Enlist`.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            if (component && component->live_ && !std::exchange(component->started_, true))
                component->Start();
        }
    }
}

void World::RunSystems(Phase phase) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(phase);  // NOLINT: may grow
}

void World::DestroyDoomed() {
    while (!doomed_.empty()) {
        for (Object* object : std::exchange(doomed_, {})) {
            if (!object) continue;
            object->Retire();
            object->Detach();
        }
    }
}

void World::UpdateList::Add(Component& component) {
    Component::Subscription& state = component.*subscription;
    // `listed` stays set until the next `Run`, so disabling and re-enabling a component in between
    // does not add it twice.
    if (state.wanted && !std::exchange(state.listed, true)) components.emplace_back(component);
}

void World::UpdateList::Run() {
    std::size_t kept = 0;
    const std::size_t count = components.size();  // those enabled meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) components[i + kPrefetchAhead].Prefetch();
        Component* component = components[i];
        if (!component) continue;
        if (component->live_ && component->started_) (component->*call)();
        // Read after the call, which may have disabled the component.
        Component::Subscription& state = component->*subscription;
        state.listed = state.wanted && component->live_;
        if (state.listed) components[kept++] = components[i];
    }
    // Kept entries have moved down in order: if B of A, B, C is dropped, C moves to index 1 and
    // only index 2 is erased. Entries added during the run lie from `count` on and stay.
    components.erase(components.begin() + static_cast<std::ptrdiff_t>(kept),
                     components.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace hk
