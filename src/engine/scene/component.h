#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/block_pool.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

namespace hk {

class Object;
class Transform;

/// One behaviour of an object, made by `Object::Add`. Include "engine/scene/object.h" to use it.
///
/// `Awake` runs once, when the object first becomes active, and `OnEnable` after every component that
/// woke with it has woken. `Start` runs once, before the first `Update`. A constructor cannot reach
/// `object()` yet; `OnAdded` can.
class Component : public Referable, public block_pool::Pooled {
public:
    ~Component() override;

    Object& object() const { return *object_; }
    inline Transform& transform() const;
    inline Vec2 position() const;
    /// The object's first component that is a `T`, or none.
    template <class T>
    T* Get() const;
    /// The same, where the builder guarantees one.
    template <class T>
    T& Require() const;

    /// A disabled component gets no updates; its routines go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool activeAndEnabled() const { return live_; }

    /// Runs the routine to its first wait; nothing starts on an inactive object. Deactivating the object
    /// ends its routines for good.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of game time, whether or not the object is active by then.
    void Invoke(std::string name, float seconds, Action action);
    void InvokeRepeating(std::string name, float first, float interval, Action action);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

protected:
    /// Runs inside `Object::Add`, in templates and inactive objects too.
    virtual void OnAdded() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Also runs when an ancestor is deactivated, at scene unload and at quit.
    virtual void OnDisable() {}
    /// Runs only if `Awake` has.
    virtual void OnDestroy() {}
    /// The object has been given another parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class Task;
    friend class World;

    // These two are private because being reached is how they learn that nobody overrides them.
    virtual void Update() { updates_.wanted = false; }
    virtual void LateUpdate() { lateUpdates_.wanted = false; }
    virtual void Announce() {}

    void Wake();
    void SyncEnabled();
    template <class Predicate>
    void StopTasks(Predicate which);

    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };

    Object* object_ = nullptr;
    std::vector<Task*> tasks_;
    Subscription updates_;
    Subscription lateUpdates_;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
};

/// A component of which a scene has one. `T::Instance` is set just before its `Awake`, and reads as
/// none once the scene has gone.
template <class T, class Base = Component>
class SceneInstance : public Base {
public:
    static inline Ref<T> Instance;

private:
    void Announce() final { Instance = static_cast<T*>(this); }
};

}  // namespace hk
