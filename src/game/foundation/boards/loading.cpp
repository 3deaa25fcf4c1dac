/*
 * Changes scenes in two steps: `LoadScene` keeps the name and starts the closing animation, and
 * `Action`, called when that animation ends, loads the name that was kept last.
 */
#include "game/foundation/boards/loading.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace hk {

void LoadingObject::LoadScene(std::string sceneName) {
    sceneName_ = std::move(sceneName);
    object().SetActive(true);
    Require<Animator>().Play("in");
}

void LoadingObject::Action() {
    World::Current().LoadScene(sceneName_);
}

void LoadingManager::LoadScene(std::string sceneName) {
    Instance->loadingObject->LoadScene(std::move(sceneName));
}

void LoadingManager::Reload() {
    LoadScene(World::Current().sceneName());
}

void LoadingManager::Awake() {
    // The curtain is built hidden; activating it starts the opening.
    loadingObject->object().SetActive(true);
}

}  // namespace hk
