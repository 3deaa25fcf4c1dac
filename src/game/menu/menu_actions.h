#pragma once

#include <algorithm>
#include <vector>

namespace hk {

enum class MenuAction { selectStage };

/// What other scenes have left for the menu, each at most once. It outlives scenes.
struct MenuActions {
    static inline std::vector<MenuAction> menuActions;

    static void AddAction(MenuAction action) {
        if (std::ranges::find(menuActions, action) == menuActions.end()) menuActions.push_back(action);
    }
};

}  // namespace hk
