#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// Finds a scene's one-of-a-kind objects by name, active or not: its direct children and those in `objects`,
/// as they are when it wakes.
class ObjectsManager final : public SceneInstance<ObjectsManager> {
public:
    std::vector<Ref<Object>> objects;

    /// None for a name that is not registered.
    static Object* GetObject(std::string_view objectName);

private:
    void Awake() override;
    void Register(Object& named);

    std::map<std::string, Ref<Object>, std::less<>> dic_;
};

}  // namespace hk
