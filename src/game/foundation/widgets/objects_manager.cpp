/*
 * Fills a name-to-object map once at waking and answers lookups from it.
 */
#include "game/foundation/widgets/objects_manager.h"

#include <stdexcept>

namespace hk {

Object* ObjectsManager::GetObject(std::string_view objectName) {
    const auto found = Instance->dic_.find(objectName);
    return found == Instance->dic_.end() ? nullptr : found->second.get();
}

void ObjectsManager::Awake() {
    for (Object* child : object().children()) Register(*child);
    for (const Ref<Object>& further : objects) Register(*further);
}

void ObjectsManager::Register(Object& named) {
    // A taken name is not overwritten but throws, which also happens when a direct child is listed
    // again in `objects`.
    if (!dic_.emplace(named.name(), named).second) {
        throw std::logic_error(named.Path() + ": another object is registered under this name");
    }
}

}  // namespace hk
