#pragma once

#include <functional>
#include <utility>

#include "game/foundation/popups/game_layout.h"

namespace hk {

/// Shows the busy overlay, and returns a callback that hides it again before it calls `callback`.
template <class Callback>
auto Busy(Callback callback) {
    GameLayout::ShowProcess(true);
    return [callback = std::move(callback)](const auto& answer) mutable {
        GameLayout::ShowProcess(false);
        if constexpr (requires { Call(callback, answer); }) {
            Call(callback, answer);
        } else {
            callback(answer);
        }
    };
}

}  // namespace hk
