#pragma once

#include "game/foundation/boards/boards.h"
#include "game/foundation/effects/effect_manager.h"

namespace hk {

/// A board that, as it closes, points at the button which opens it again, if that is to be seen.
class HintingBoard : public Component, public IBoard {
public:
    Ref<Object> posHint;

    void OnClose() override {
        if (posHint && posHint->activeInHierarchy()) EffectManager::BoardHint(object(), *posHint);
    }

protected:
    void Close() { Board_UIs::Instance->CloseBoard(object().name()); }
};

}  // namespace hk
