#pragma once

#include "engine/scene/object.h"

// The bottom of the battle's screen: the heroes on the left, the talents and the items on the right.

namespace hk {

/// On the hell-fire slot. In the first stage it shows a hint in wave 5, until the slot is picked up.
class ButtonHellFire final : public Component {
public:
    Ref<Object> tutorialObj;

private:
    void Start() override;
    Routine IEHint();
};

/// Nudges the talents' button once each wave's banner has played.
class ButtonShowTalent final : public Component {
public:
    void Poc();

private:
    void Start() override;
};

/// Adds the bar to a full-screen part of the interface. It spawns the heroes at its first frame.
void AddCommandBar(Object& hud);

}  // namespace hk
