#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// The controller's companions on the battle's manager object.

namespace hk {

/// Puts the selected stage's map into the scene as it wakes.
class GamePlay_LoadMap final : public Component {
private:
    void Awake() override;
};

/// Rebuilds the towers and talents of a loaded snapshot.
class GamePlay_LoadSave final : public Component {
private:
    void Start() override;
};

/// Plays one battle track after another, picked at random; each runs a little into its second round.
class GamePlay_SoundTracks final : public Component {
public:
    std::vector<std::string> packs;

private:
    void Start() override { StartRoutine(IEAction()); }
    Routine IEAction();
};

/// Hears each new wave, which is where a snapshot would be taken. Battles are not resumed, so it takes none.
class GamePlay_AutoSave final : public Component {
private:
    void Start() override;
};

}  // namespace hk
