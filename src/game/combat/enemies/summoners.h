#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/combat/enemies/enemy_action.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/combat/enemies/summon.h"

// The bosses that bring more enemies onto the field while they live.

namespace hk {

/// Calls one of `idSpawns` in at a random entry every few seconds, whatever its state, until its body is
/// gone.
class Boss_AutoCallEnemies final : public Component, public IObjectInit {
public:
    std::vector<EnemyID> idSpawns;
    /// Shown at each call; it hides itself.
    Ref<Object> callObj;

    void SpawnEnemy() const;
    void OnObjectInited() override { StartRoutine(IEAction()); }

private:
    Routine IEAction();
};

/// Hatches `countSpawn` young, one after another, where it stands.
class SpiderKing_Spawner final : public EnemyAction {
public:
    static constexpr int countSpawn = 3;

    EnemyID dataSpawn{};

private:
    Routine IEAction() override;
    Routine IEHatch();
    void OnEvent() override;
};

/// Opens portals a quarter, a half and three quarters of the way along its path's centre lane.
class Twitch_Spawner final : public EnemyAction {
public:
    EnemyID dataSpawn{};
    const Template* spawnerWizardSource = nullptr;

private:
    Routine IEAction() override;
    void OnEvent() override;
};

/// A portal. The event of its clip calls `Spawn`.
class TwitchSpawnerWizard final : public Component {
public:
    void Action(EnemyID enemyID, const PathLanes& path, float startDistance);
    void Spawn() const { SummonEnemy(enemyID_, position(), spot_); }

private:
    EnemyID enemyID_{};
    LaneSpot spot_;
};

using SpiderKing_Motor = Action_Motor<SpiderKing_Spawner>;
using Twitch_Motor = Action_Motor<Twitch_Spawner>;

}  // namespace hk
