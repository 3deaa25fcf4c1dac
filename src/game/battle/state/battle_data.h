#pragma once

#include "engine/scene/object.h"
#include "platform/date_time.h"

namespace hk {

/// The running numbers of one battle. A setter stores first and posts its event after. Once the battle has
/// ended, lives and waves stand still, while gold and the enemy count still follow the last kills.
class GamePlay_Data final : public SceneInstance<GamePlay_Data> {
public:
    /// Shown whenever a life is lost; it hides itself.
    Ref<Object> sosObj;

    static int Gold() { return Instance->gold_; }
    static void SetGold(int gold);
    /// The lives. At 0 or below the battle is lost.
    static int Healthy() { return Instance->healthy_; }
    static void SetHealthy(int healthy);
    /// From 1, also before the first wave is called.
    static int Wave() { return Instance->wave_; }
    static void SetWave(int wave);
    static int MaxWave() { return Instance->maxWave_; }
    static void SetMaxWave(int maxWave);
    /// Spawned, and neither killed nor escaped yet.
    static int CountEnemies() { return Instance->countEnemies_; }
    static void SetCountEnemies(int count) { Instance->countEnemies_ = count; }
    /// In game time, to the millisecond.
    static TimeSpan TimePlay();

private:
    void Start() override;

    int countEnemies_ = 0;
    int gold_ = 0;
    int wave_ = 1;
    int maxWave_ = 0;
    int healthy_ = 0;
    float timeStart_ = 0;
};

}  // namespace hk
