#pragma once

namespace hk {

struct MenuScene;

/// Adds the shop's board, the reward boards, the offers, the quests and the introductions, with their red
/// dots.
void AddRewardScreens(const MenuScene& scene);

/// Catches the daily rewards up with the clock. Call it once, as the game starts.
void StartRewardClocks();

}  // namespace hk
