#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hk {

/// Shows whether the battle runs at double speed, and on stage 1 teaches switching it on and off.
class ButtonSpeed final : public Component {
public:
    Ref<Object> x2Obj;
    Ref<Object> x1Obj;

    void Setup();

private:
    void Start() override;
    Routine IEHint();
};

/// Writes the game's version into the label of its object.
class AppVersion final : public Component {
private:
    void Awake() override;
};

/// Adds the pause and speed buttons to a full-screen part of the interface.
void AddBattleButtons(Object& parent);
/// Adds the red flash at the screen's edges that a lost life switches on. It hides itself.
Object& AddLifeWarning(Object& parent);

}  // namespace hk
