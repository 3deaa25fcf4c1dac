#pragma once

#include "engine/render/camera.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/foundation/state/game_setup.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/game.h"
#include "support/game_test.h"

namespace hk {

/// The whole battle scene of stage 2, running, with its first wave held back.
class BattleTest : public GameTest {
protected:
    BattleTest() {
        Screen::SetSize(Screen::kDesignSize);
        RegisterTemplates();
        GameSetup::stageSelected = 2;
        EnterBattle();
    }

    void EnterBattle() {
        ChangeScene(BuildBattleScene);
        GamePlay_SpawnEnemies::Instance->StopAllRoutines();
    }
};

}  // namespace hk
