#pragma once

#include "engine/scene/object.h"

namespace hk {

class Label;
class Slider;

/// Starts the music, tells a new player the story, and leads on to the first battle or the menu.
class GameStart_Controller final : public Component {
public:
    void Continue();
    /// Deletes all saved state. Only a developer's build offers it.
    void ClearData();

private:
    void Start() override;
};

/// Reads the catalogue behind a progress bar, then offers the Continue button.
class LoadStart final : public Component {
public:
    Ref<Object> buttonContinue;
    Ref<Object> loadObj;
    Ref<Slider> progress;
    Ref<Label> progressText;

private:
    void Start() override { StartRoutine(IELoad()); }
    Routine IELoad();
    void SetProgress(float value);
};

/// Leaves for the battle of the selected stage, without passing through the menu.
void StartFirstBattle();

void BuildStartScene(Object& scene);

}  // namespace hk
