/*
 * Keeps a signal of listeners for each event id in a world system; adding, removing and posting
 * look the signal up by id, and unloading a scene clears them all.
 */
#include "game/foundation/state/event_dispatcher.h"

#include <map>

#include "engine/scene/world.h"

namespace hk::EventDispatcher {
namespace {

struct Bus final : WorldSystem {
    Bus() {
        World::Current().sceneUnloaded.Add(*this, [this] { listeners.clear(); });
    }

    std::map<EventID, Signal<const EventPayload&>> listeners;
};

Signal<const EventPayload&>& ListenersOf(EventID eventID) {
    // The first lookup of an id creates an empty signal, so a post without listeners still finds
    // one to call. References into a std::map stay valid when other ids are added.
    return World::System<Bus>().listeners[eventID];
}

}  // namespace

void AddListener(EventID eventID, const Referable& owner, std::function<void(const EventPayload&)> action) {
    ListenersOf(eventID).Add(owner, std::move(action));
}

void RemoveEvent(EventID eventID, const Referable& owner) {
    ListenersOf(eventID).RemoveLast(owner);
}

void PostEvent(EventID eventID, const EventPayload& parameter) {
    // Without a world there is no bus to reach, so the event is dropped.
    if (World::Exists()) ListenersOf(eventID)(parameter);
}

void Init() {
    World::System<Bus>();
}

}  // namespace hk::EventDispatcher
