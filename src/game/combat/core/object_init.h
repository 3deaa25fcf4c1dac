#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace hk {

class IObjectInit {
public:
    virtual ~IObjectInit() = default;
    /// A life begins. On a new object this comes before `Start`.
    virtual void OnObjectInited() = 0;
};

class IObjectDestroy {
public:
    virtual ~IObjectDestroy() = default;
    /// The life ends; the object is still active and in place.
    virtual void OnObjectDestroyed() = 0;
};

/// Begins and ends each life of a pooled combatant, for its own components in the order added and then
/// for those of its active descendants.
class ObjectInit final : public Component {
public:
    /// After every component has been told.
    Signal<> onInit;
    /// For the one owner that keeps a list of such objects.
    std::function<void(Object&)> onDestroyed;

    void InitObject();
    /// Also deactivates the object, which stops its routines and returns it to its pool.
    void DestroyObject();
};

}  // namespace hk
