#pragma once

#include <string>

#include "engine/scene/world.h"

// A service is a component with a static `Ref<Service> Instance`, on an object that lives across scenes.

namespace hk {

/// Makes the service's object, unless the service exists already.
template <class Service>
void CreatePersistent(std::string name) {
    if (Service::Instance) return;
    World::Current().persistent().AddChild(std::move(name), [](Object& object) { object.Add<Service>(); });
}

/// For a service's `Awake`: the first one becomes `Instance` and stays for good. A later one destroys its
/// object and gets false.
template <class Service>
bool BecomePersistentInstance(Service& service) {
    Object& object = service.object();
    if (Service::Instance) {
        object.Destroy();
        return false;
    }
    Service::Instance = service;
    Object& holder = World::Current().persistent();
    if (!object.IsInside(holder)) object.SetParent(&holder);
    return true;
}

}  // namespace hk
