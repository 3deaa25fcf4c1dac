/*
 * Announces the start and the end of a life to an object's listeners, parents before children, and
 * then to whoever watches from outside.
 */
#include "game/combat/core/object_init.h"

namespace hk {
namespace {

template <class T>
void CollectActive(const Object& object, std::vector<T*>& found) {
    object.ForEach<T>([&found](T& each) { found.push_back(&each); });
    for (const Object* child : object.children()) {
        // An inactive child cuts off its whole branch, including listeners on objects below it
        // that are active themselves.
        if (child->activeSelf()) CollectActive(*child, found);
    }
}

/// Collects before it tells, since those who are told attach and detach effects.
template <class T>
void Tell(const Object& object, void (T::*step)()) {
    std::vector<T*> listeners;
    CollectActive(object, listeners);
    for (T* each : listeners) (each->*step)();
}

}  // namespace

void ObjectInit::InitObject() {
    Tell(object(), &IObjectInit::OnObjectInited);
    onInit();
}

void ObjectInit::DestroyObject() {
    Tell(object(), &IObjectDestroy::OnObjectDestroyed);
    Call(onDestroyed, object());
    // Comes last, so that `onDestroyed` too is called before the object is switched off.
    object().SetActive(false);
}

}  // namespace hk
