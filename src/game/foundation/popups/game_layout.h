#pragma once

#include "engine/scene/object.h"

namespace hk {

/// The busy overlay, which blocks the whole interface while the game waits for the network.
class GameLayout final : public SceneInstance<GameLayout> {
public:
    Ref<Object> process;

    static void ShowProcess(bool value) {
        if (Instance) Instance->process->SetActive(value);
    }
};

void BuildGameLayout(Object& root);

}  // namespace hk
