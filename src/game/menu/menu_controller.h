#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Starts the menu's music, and opens the boards that are due: news first, then at most one offer or reminder.
/// Each `Pop` tests its own conditions, and those with a result tell whether they opened their board.
class GameMenu_Controller final : public Component {
public:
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
