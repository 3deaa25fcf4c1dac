#pragma once

#include <string>

#include "drive/player.h"

namespace hk::drive {

/// The part of the bot that works the menu between battles. It opens the stage chests, fills the free places
/// of both line-ups, and spends gems and crystals on whichever of their members is cheapest to improve. It
/// takes no gift, offer, quest or video, and buys no unit: it is as strong as play alone makes a player.
class Quartermaster {
public:
    explicit Quartermaster(Player& player) : player_(player) {}

    /// Does one chore, starting from an uncovered menu, and may leave a popup open. False if none is left.
    bool DoChore();

private:
    bool OpenChest();
    template <class Kind>
    bool FillLineup(const std::string& tab);
    bool TrainHero();
    bool RankUpTower();

    Player& player_;
};

}  // namespace hk::drive
