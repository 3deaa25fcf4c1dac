#pragma once

#include "drive/bot/quartermaster.h"

namespace hk::drive {

/// Plays the campaign on the normal level from wherever the game stands, by taps and drags alone: the story,
/// the guides, the menu's chores, the newest stage, and that again after a defeat.
class Campaigner {
public:
    explicit Campaigner(Player& player) : player_(player), quartermaster_(player) {}

    /// Prints a line for each battle, and stops on the victory board of that stage. Throws if it gets stuck,
    /// or loses too often in a row.
    void PlayThrough(int stage);

private:
    void Fight();
    /// Does one thing that leads towards the next battle.
    void Advance();
    void StartBattle();

    Player& player_;
    Quartermaster quartermaster_;
    int defeatsInARow_ = 0;
};

}  // namespace hk::drive
