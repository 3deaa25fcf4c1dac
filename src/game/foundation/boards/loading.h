#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hk {

/// The curtain. Its object has an `Animator` whose first state opens it, and whose state "in" closes it, in
/// real time, and then calls `Action`.
class LoadingObject final : public Component {
public:
    /// Closes the curtain; asked again meanwhile, it only changes where it leads.
    void LoadScene(std::string sceneName);
    /// Loads the scene that was last asked for.
    void Action();

private:
    std::string sceneName_;
};

/// Changes scenes behind the curtain. The present scene runs on until the curtain has closed.
class LoadingManager final : public SceneInstance<LoadingManager> {
public:
    Ref<LoadingObject> loadingObject;

    static void LoadScene(std::string sceneName);
    static void Reload();

private:
    void Awake() override;
};

}  // namespace hk
