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

/// Adds the pause and speed buttons to a full-screen part of the interface.
void AddBattleButtons(Object& parent);

}  // namespace hk
