#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

class Scheduler;

/// The places in a frame where systems run: input, first-frame steps, updates, routines, animation,
/// contacts, late updates, layout, end-of-frame waits, destruction, finish.
enum class Phase { input, animation, contacts, layout, finish };

/// Engine machinery that serves a whole world and outlives all its objects.
class WorldSystem : public Referable {
public:
    /// Called with every phase of every frame.
    virtual void Run(Phase /*phase*/) {}
};

/// All objects and the frame that drives them. There is one at a time, and it needs no window.
class World final : public Referable {
public:
    /// Starts with an empty, nameless scene at time 0.
    World();
    /// Disables and destroys the scene, then the persistent objects.
    ~World() override;

    static World& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    /// The current world's `T`, made when first asked for.
    template <class T>
    static T& System() {
        static Ref<T> system;
        if (!system) system = static_cast<T&>(*Current().systems_.emplace_back(std::make_unique<T>()));
        return *system;
    }

    /// Runs one frame, after changing the scene if that was asked for.
    void Step();

    /// Holds the objects at the top of the scene.
    Object& scene() { return *scene_; }
    /// Holds the objects that live across scenes.
    Object& persistent() { return persistent_; }
    /// The first object of that name in the scene, or else among the persistent ones; active or not.
    Object* Find(std::string_view name);

    /// `build` gets the holder of the scene's objects, which all wake together afterwards.
    void AddScene(std::string name, Builder build);
    /// Changes to that scene before the next frame.
    void LoadScene(std::string name);
    const std::string& sceneName() const { return scene_->name(); }
    bool changingScene() const { return nextScene_.has_value(); }

    /// After the old scene's objects have gone.
    Signal<> sceneUnloaded;
    /// After the new scene's objects have woken, before their first frames.
    Signal<> sceneLoaded;
    /// When the player leaves, while the scene is still whole.
    Signal<> quitting;

private:
    friend class Component;
    friend class Object;
    friend class Template;

    /// The components that get one of the per-frame calls, in the order they were enabled.
    struct UpdateList {
        Component::Subscription Component::*subscription;
        void (Component::*call)();
        std::vector<Ref<Component>> components;

        void Add(Component& component);
        void Run();
    };

    void Enlist(Component& component);
    void ChangeScene(const std::string& name);
    void RunFirstFrames();
    void RunSystems(Phase phase);
    void DestroyDoomed();

    static inline World* current_ = nullptr;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::map<std::string, Builder> scenes_;
    std::optional<std::string> nextScene_;
    std::vector<Ref<Component>> unstarted_;
    UpdateList updates_{&Component::updates_, &Component::Update, {}};
    UpdateList lateUpdates_{&Component::lateUpdates_, &Component::LateUpdate, {}};
    std::vector<Ref<Object>> doomed_;
    Object prototypes_{"Prototypes"};
    Object persistent_{"Persistent"};
    std::unique_ptr<Object> scene_;
};

}  // namespace hk
