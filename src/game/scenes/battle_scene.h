#pragma once

#include "engine/scene/object.h"

namespace hk {

/// The scene "GamePlay": the battle that `GameSetup` describes.
void BuildBattleScene(Object& scene);

/// Registers "Map_1" and on: each stage's ground, lanes, tower points and whatever else stands on it.
void RegisterMapTemplates();

}  // namespace hk
