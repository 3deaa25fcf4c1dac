#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "game/menu/menu_actions.h"

namespace hk {

/// Starts the menu's music, and opens the boards that are due: news first, then at most one offer or
/// reminder. Each `Pop` tests its own conditions, and those with a result tell whether they opened their
/// board. It also keeps what other scenes have left for the menu, each at most once; that list outlives
/// scenes.
class GameMenu_Controller final : public Component {
public:
    static inline std::vector<MenuAction> menuActions;

    static void AddAction(MenuAction action) {
        if (std::ranges::find(menuActions, action) == menuActions.end()) menuActions.push_back(action);
    }

    static void PopIntroduceTournament();
    static void PopTournament();
    static void PopDailyGift();

    static bool PopBeginer();
    static bool PopBigSale();
    static bool PopHeroPackage();
    static bool PopTowerPackage();
    static bool PopPremiumPass();
    static bool PopRate();
    static bool PopFirstReward();
    static bool PopAds();

private:
    void Start() override;
};

}  // namespace hk
