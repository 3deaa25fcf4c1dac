#pragma once

#include <set>

#include "drive/player.h"
#include "game/battle/towers/tower_point.h"

namespace hk::drive {

/// The part of the bot that spends gold: on whichever new tower or upgrade adds the most fire on the road
/// for its price, saving up for it if need be.
class TowerBuyer {
public:
    explicit TowerBuyer(Player& player) : player_(player) {}

    /// Makes at most one purchase, through the tower menus. False if it made none.
    bool Spend();

private:
    struct Purchase {
        TowerPoint* point = nullptr;
        const TowerDatabase* tower = nullptr;
        int price = 0;
        float worth = 0;
    };

    Purchase BestPurchase() const;
    bool Buy(const Purchase& purchase);

    Player& player_;
    /// Points that taps have failed to reach lately, which the next purchase leaves out.
    std::set<const TowerPoint*> unreachable_;
    /// The price of the best purchase, while the gold is short of it.
    int savingFor_ = 0;
};

/// A rough measure of the fire that the standing towers bring to bear on a place.
float FireAt(Vec2 place);

}  // namespace hk::drive
