#pragma once

#include <vector>

#include "game/battle/map/map.h"
#include "game/battle/map/path_line.h"
#include "game/foundation/catalogue/enemy_database.h"
#include "game/foundation/catalogue/stage_database.h"

namespace hk {

/// One enemy that a wave will spawn.
struct EnemyPack {
    const EnemyDatabase* database = nullptr;
    int pathIndex = 0;
    int laneIndex = 0;
    /// Seconds after the pack before it.
    float timeSpawn = 0;

    const PathLanes& lanes() const { return Map::GetPaths(database->wayType).at(pathIndex); }
};

/// Lines a group up in rows across `laneCount` lanes, and appends it to `packs`.
void AppendPacks(const DataSpawnEnemy::Wave::Group& group, int pathIndex, int laneCount,
                 std::vector<EnemyPack>& packs);

/// Runs the stage's wave script from the enemy preview to the victory.
class GamePlay_SpawnEnemies final : public SceneInstance<GamePlay_SpawnEnemies> {
public:
    /// While false, the next wave does not start.
    bool activate = true;

    /// Takes an enemy from its pool and counts it as alive. The caller places it and begins its life.
    Object& CreateEnemy(EnemyID enemyID);
    /// Lets the first wave come; later ones need no call.
    void CallNextWave() { canNextWave_ = true; }
    bool canNextWave() const { return canNextWave_; }

    /// With `autoOff` the lines fade by themselves.
    void HintPath(const std::vector<const Lane*>& mainPaths, bool autoOff);
    void OffPath();

private:
    void Awake() override;
    void Start() override;

    Routine IESpawn();
    Routine IEAwaitFirstCall();
    Routine IESpawnPacks();
    void ShowEnemyPreview() const;
    void BuildPacks(const DataSpawnEnemy::Wave& wave);
    /// The centre lanes that the wave's packs use, in order of first use.
    std::vector<const Lane*> MainPaths() const;
    void Spawn(const EnemyPack& pack);

    const DataSpawnEnemy* dataSpawn_ = nullptr;
    std::vector<EnemyPack> enemyPacks_;
    std::vector<Ref<PathLine>> pathLines_;
    bool canNextWave_ = false;
};

}  // namespace hk
