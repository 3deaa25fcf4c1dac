/*
 * Lets bosses bring in enemies while they fight. One calls them in on a plain timer, while the two
 * EnemyAction kinds play a clip after a pause and do their work in OnEvent. Twitch_Spawner adds a
 * step: its event only places portals, and each of these keeps an enemy kind and a LaneSpot until
 * Spawn is called.
 */
#include "game/combat/enemies/summoners.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

Routine Boss_AutoCallEnemies::IEAction() {
    constexpr float kInterval = 2.5f;

    for (;;) {
        // The wait comes first, so calls fall 2.5, 5 and 7.5 seconds after the start.
        co_await Seconds(kInterval);
        SpawnEnemy();
        callObj->SetActive(true);
    }
}

void Boss_AutoCallEnemies::SpawnEnemy() const {
    const EnemyID id = Random::Pick(idSpawns);
    const PathLanes& path = Random::Pick(Map::GetPaths(ResourcesData::GetEnemyDatabase(id)->wayType));
    const LaneSpot entry{&path, Random::Range(0, static_cast<int>(path.size())), 0};
    SummonEnemy(id, entry.point(), entry);
}

Routine SpiderKing_Spawner::IEAction() {
    constexpr Span kPause{10, 14};
    return IEAfterPause(kPause, [this] { StartRoutine(IEHatch()); });
}

Routine SpiderKing_Spawner::IEHatch() {
    for (int i = 0; i < countSpawn; ++i) {
        const float length = Play();
        // Waiting out each clip keeps the next Play from cutting it short before its event.
        co_await Seconds(length);
    }
}

void SpiderKing_Spawner::OnEvent() {
    LaneSpot spot = LaneSpot::Of(object());
    // Keeps the boss's path and distance but sends the young down the first lane.
    spot.lane = 0;
    SummonChild(dataSpawn, object(), position(), spot);
    AudioManager::PlaySoundStatic("spider_hatch");
}

Routine Twitch_Spawner::IEAction() {
    constexpr Span kPause{10, 14};
    return IEAfterPause(kPause, [this] { Play(); });
}

void Twitch_Spawner::OnEvent() {
    // What comes out of a portal walks this far before it joins the lane.
    constexpr float kRunUp = 2;

    const PathLanes& path = Require<Enemy_Motor>().path();
    const float length = GameExtension::GetLengthPath(path.front());
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        // On a lane of length 20 the portals stand at 3, 8 and 13, and their enemies join it at 5,
        // 10 and 15.
        const Vec2 place = GameExtension::GetPositionAtDistance(path.front(), length * share - kRunUp);
        PoolingManager::Take<TwitchSpawnerWizard>(spawnerWizardSource, place)
            .Action(dataSpawn, path, length * share);
    }
    AudioManager::PlaySoundStatic("portal_open");
}

void TwitchSpawnerWizard::Action(EnemyID enemyID, const PathLanes& path, float startDistance) {
    enemyID_ = enemyID;
    spot_ = {&path, 0, startDistance};
}

}  // namespace hk
