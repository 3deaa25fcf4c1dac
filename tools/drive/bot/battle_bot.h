#pragma once

#include "drive/bot/commander.h"
#include "drive/bot/tower_buyer.h"

namespace hk::drive {

/// Plays the current battle to its result board. It may look at anything, but acts only by taps and drags,
/// so it spends only what a player has.
class BattleBot {
public:
    enum class Style {
        /// Only calls the first wave and answers boards.
        idle,
        /// Builds and upgrades, but leaves the heroes, their skills and the items alone, as a newcomer might.
        towers,
        full,
    };

    BattleBot(Player& player, Style style)
        : player_(player), style_(style), towers_(player), commander_(player) {}

    /// Throws if the battle gets stuck.
    void Play();
    /// The same, but only until a guide shows something. Throws if the battle ends first.
    void PlayToLesson();

private:
    /// Plays until `done` holds or the battle has ended.
    void PlayUntil(const std::function<bool()>& done);
    /// Does the most pressing thing; false if there was nothing to do.
    bool Act();
    /// Deals with the popup or board that covers the battle, if there is one.
    bool AnswerScreen();

    Player& player_;
    Style style_;
    TowerBuyer towers_;
    Commander commander_;
};

}  // namespace hk::drive
