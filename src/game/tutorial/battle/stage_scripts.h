#pragma once

#include "game/tutorial/battle/guided_steps.h"

namespace hk {

class GamePlay_SpawnEnemies;
class TowerHandle;

/// Directs the guided battles, stages 1 and 4 on the normal level: holds the waves back, lets Andor talk, and
/// strings the lessons of its own object together.
class GamePlay_Tutorial_Stage final : public Component {
public:
    Ref<CharacterTalk> andorTalk;

private:
    void Awake() override;
    void Start() override;
    static GamePlay_SpawnEnemies& spawnEnemies();

    static Routine IEHoldWaves();
    Routine IEActionStage1();
    Routine IEGreet();
    Routine IEBuildDefences();
    Routine IEActionUseItem();
    Routine IEActionStage4();

    Ref<GamePlay_Tutorial_TowerHandle> towerHandle_;
    Ref<GamePlay_Tutorial_NextWaveHandle> nextWaveHandle_;
    Ref<GamePlay_Tutorial_HeroHandle> heroHandle_;
    Ref<GamePlay_Tutorial_ItemHandle> itemHandle_;
};

/// Adds the director, its lessons and their widgets on top of the HUD, where boards still cover them.
void AddBattleGuide(Object& hud, const TowerHandle& towerMenus);

}  // namespace hk
