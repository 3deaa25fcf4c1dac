#pragma once

#include "engine/scene/object.h"

/// The layers that the game's objects stand on.
namespace hk::Layers {

inline constexpr int Default = 0;
inline constexpr int UI = kUiLayer;
/// Enemies, walking or flying, and the golem's hit zones.
inline constexpr int Enemy = 8;
/// Heroes, soldiers and summoned helpers.
inline constexpr int Ally = 9;
/// Enchanted units, which both sides attack.
inline constexpr int AllOpponent = 10;
/// The domes that hide the enemies inside them.
inline constexpr int Shield = 11;
inline constexpr int TowerPoint = 12;
inline constexpr int Heart = 13;

/// What towers, heroes, allies and items hit.
inline constexpr LayerMask kPlayerTargets = MaskOf(Enemy, AllOpponent);
/// What enemies fight.
inline constexpr LayerMask kEnemyTargets = MaskOf(Ally, Heart, AllOpponent);

}  // namespace hk::Layers
