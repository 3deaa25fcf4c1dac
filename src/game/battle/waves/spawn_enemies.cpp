/*
 * Plays a stage's waves one after another. Awake picks the wave data, and Start launches IESpawn,
 * the routine that sets the order of everything else. For each wave BuildPacks turns the groups
 * into `enemyPacks_`, which the path hints, the indicators of the first wave and IESpawnPacks all
 * read, so it has to run before them. A wave is over when its packs are out and the count of
 * living enemies, raised by CreateEnemy, is back at zero; after the last one the game ends in
 * victory.
 */
#include "game/battle/waves/spawn_enemies.h"

#include "game/battle/boards/enemy_preview.h"
#include "game/battle/camera/camera_moves.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/state/map_save.h"
#include "game/battle/talents/talent_board.h"
#include "game/battle/waves/direct.h"
#include "game/combat/core/object_init.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

using Group = DataSpawnEnemy::Wave::Group;

constexpr float kSecondsAfterWave = 2;
constexpr float kSecondsBeforeWave = 5;
constexpr int kFirstPreviewedStage = 2;

const EnemyDatabase& KindOf(EnemyID enemyID) {
    const EnemyDatabase* kind = ResourcesData::GetEnemyDatabase(enemyID);
    if (!kind) throw std::runtime_error("the catalogue lacks " + std::string(Name(enemyID)));
    return *kind;
}

/// Above the normal level every group takes any path. At the normal level a group without a path of its own
/// keeps its first draw until the game is closed, so that a second try meets the same waves.
int ChoosePath(const Group& group, int pathCount) {
    // Keyed by the group's address, so the draws hold only as long as the wave data stays where it
    // is in memory.
    static std::map<const Group*, int> drawn;
    if (GameSetup::gameLevel != GameLevel::normal) return Random::Range(0, pathCount);
    if (group.pathIndex == Group::kAnyPath && !drawn.contains(&group))
        drawn[&group] = Random::Range(0, pathCount);
    // An index beyond the map's paths falls back to the last one: with 2 paths, a `pathIndex` of 5
    // gives 1.
    return std::min(group.pathIndex == Group::kAnyPath ? drawn[&group] : group.pathIndex, pathCount - 1);
}

template <class T>
void AppendOnce(std::vector<T>& list, T value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

void OfferTalents() {
    GamePlay_Controller::Instance->OpenAndReturnBoard(BoardSelectTalent::kName)
        ->Require<BoardSelectTalent>()
        .Setup();
}

bool FieldIsClear() {
    return GamePlay_Data::CountEnemies() <= 0;
}

}  // namespace

// Lane 0 is the centre, and `laneCount` must be above zero. A row of even size on an odd number of
// lanes leaves the centre free, so that it stays symmetrical. Only the first enemy of a row
// carries a delay, so the rest of the row follows with none. Five enemies on 3 lanes, with
// `timeSpawnGroup` 4 and `timeSpawn` 1, get lanes 0, 1, 2, 1, 2 and times 5, 0, 0, 1, 0.
void AppendPacks(const Group& group, int pathIndex, int laneCount, std::vector<EnemyPack>& packs) {
    for (int i = 0; i < group.count; ++i) {
        const int rowStart = i / laneCount * laneCount;
        const int rowSize = std::min(group.count - rowStart, laneCount);
        const bool skipsCentre = laneCount % 2 == 1 && rowSize % 2 == 0;
        packs.push_back(
            {.database = &KindOf(group.enemyID),
             .pathIndex = pathIndex,
             .laneIndex = i - rowStart + (skipsCentre ? 1 : 0),
             .timeSpawn = (i == 0 ? group.timeSpawnGroup : 0) + (i == rowStart ? group.timeSpawn : 0)});
    }
}

Object& GamePlay_SpawnEnemies::CreateEnemy(EnemyID enemyID) {
    Object& enemy = PoolingManager::Instance->GetObject(*KindOf(enemyID).source);
    // IESpawn waits for this count to return to zero, so each enemy taken here has to be counted
    // out again or the next wave will not come.
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() + 1);
    return enemy;
}

void GamePlay_SpawnEnemies::HintPath(const std::vector<const Lane*>& mainPaths, bool autoOff) {
    constexpr float kSameEntry = 0.2f;
    constexpr float kSidestep = 0.3f;
    pathLines_.clear();
    for (auto path = mainPaths.begin(); path != mainPaths.end(); ++path) {
        const Lane& lane = **path;
        // Compares with the earlier lanes alone, so the first lane at an entry is drawn in its
        // true place and those after it are moved to a random side.
        const bool sharesEntry = std::any_of(mainPaths.begin(), path, [&lane](const Lane* earlier) {
            return Distance(earlier->front(), lane.front()) <= kSameEntry;
        });
        auto& line = PoolingManager::Take<PathLine>("PathLine");
        line.Setup(sharesEntry ? CreatePoint(lane, kSidestep, Random::Range(0, 2) == 0 ? 1 : -1) : lane,
                   autoOff);
        pathLines_.emplace_back(line);
    }
}

void GamePlay_SpawnEnemies::OffPath() {
    for (PathLine* line : pathLines_) line->Off();
}

void GamePlay_SpawnEnemies::Awake() {
    dataSpawn_ = GameSetup::gameMode == GameMode::tournament
                     ? ResourcesData::GetDataSpawnEnemyTournament()
                     : ResourcesData::GetDataSpawnEnemy(GameSetup::stageSelected, GameSetup::gameLevel);
    if (!dataSpawn_)
        throw std::runtime_error("stage " + std::to_string(GameSetup::stageSelected) + " has no waves");
}

void GamePlay_SpawnEnemies::Start() {
    // Set before the routine starts, because IESpawn compares the current wave with it.
    GamePlay_Data::SetMaxWave(static_cast<int>(dataSpawn_->waves.size()));
    StartRoutine(IESpawn());
}

Routine GamePlay_SpawnEnemies::IESpawn() {
    EventDispatcher::PostEvent(EventID::WaveProcessChanged, 0.0f);
    co_await EndOfFrame();
    co_await Until([] { return Camera_ViewStart::Instance->complete(); });
    if (GameSetup::stageSelected >= kFirstPreviewedStage) ShowEnemyPreview();

    // A saved game resumes at its saved wave, and a saved 0 counts as wave 1.
    const int first = MapSave::current ? std::max(MapSave::current->wave, 1) : 1;
    for (int wave = first; wave <= std::ssize(dataSpawn_->waves); ++wave) {
        // Checked between waves only: clearing `activate` does not stop a wave that is under way.
        co_await Until([this] { return activate; });
        BuildPacks(dataSpawn_->waves[wave - 1]);
        // The first wave's lines stay until the player calls it, when IEAwaitFirstCall turns them
        // off.
        HintPath(MainPaths(), wave > 1);
        if (wave == 1) co_await IEAwaitFirstCall();
        GamePlay_Data::SetWave(wave);

        co_await IESpawnPacks();
        // Waits for the field only once all packs are out; otherwise a gap between two packs could
        // pass for the end of the wave.
        co_await Until(FieldIsClear);
        co_await Seconds(kSecondsAfterWave);
        if (GamePlay_Data::Wave() < GamePlay_Data::MaxWave() && !GamePlay_Controller::HasEnded()) {
            OfferTalents();
            co_await Seconds(kSecondsBeforeWave);
        }
    }
    co_await Until(FieldIsClear);
    GamePlay_Controller::Instance->EndGame(true);
}

Routine GamePlay_SpawnEnemies::IEAwaitFirstCall() {
    std::vector<DirectData> indicators;
    for (const Lane* lane : MainPaths()) {
        DirectData& data = indicators.emplace_back(DirectData{lane, {}});
        for (const EnemyPack& pack : enemyPacks_) {
            // Lanes are told apart by address, which works because `lanes()` returns a reference
            // into the map's own data.
            if (&pack.lanes().front() == lane) ++data.enemyDatas[pack.database->enemyID];
        }
    }
    DirectManager::Instance->CallDirect(indicators, false);
    // The flag is not set back, so a call made before this point ends the wait at once.
    co_await Until([this] { return canNextWave_; });
    OffPath();
    DirectManager::Instance->ClearDirect();
}

Routine GamePlay_SpawnEnemies::IESpawnPacks() {
    for (std::size_t i = 0; i < enemyPacks_.size(); ++i) {
        // The first pack's delay is skipped, so a wave starts at once: times of 5, 0, 0, 1 put the
        // fourth enemy one second after the third.
        if (i > 0) co_await Seconds(enemyPacks_[i].timeSpawn);
        Spawn(enemyPacks_[i]);
        EventDispatcher::PostEvent(EventID::WaveProcessChanged,
                                   static_cast<float>(i + 1) / static_cast<float>(enemyPacks_.size()));
    }
}

void GamePlay_SpawnEnemies::ShowEnemyPreview() const {
    std::vector<EnemyID> enemyIDs;
    for (const auto& wave : dataSpawn_->waves) {
        for (const Group& group : wave.groups) AppendOnce(enemyIDs, group.enemyID);
    }
    GamePlay_Controller::Instance->OpenAndReturnBoard("BoardEnemiesStatistics")
        ->Require<BoardEnemiesStatistics>()
        .Setup(enemyIDs);
}

void GamePlay_SpawnEnemies::BuildPacks(const DataSpawnEnemy::Wave& wave) {
    enemyPacks_.clear();
    for (const Group& group : wave.groups) {
        // The choice of paths depends on how the enemy moves, so the index is drawn within that
        // set. The whole group shares one path.
        const std::vector<PathLanes>& paths = Map::GetPaths(KindOf(group.enemyID).wayType);
        const int pathIndex = ChoosePath(group, static_cast<int>(paths.size()));
        AppendPacks(group, pathIndex, static_cast<int>(paths.at(pathIndex).size()), enemyPacks_);
    }
}

std::vector<const Lane*> GamePlay_SpawnEnemies::MainPaths() const {
    std::vector<const Lane*> mainPaths;
    for (const EnemyPack& pack : enemyPacks_) AppendOnce(mainPaths, &pack.lanes().front());
    return mainPaths;
}

void GamePlay_SpawnEnemies::Spawn(const EnemyPack& pack) {
    Object& enemy = CreateEnemy(pack.database->enemyID);
    // Placed before InitObject, so that its life begins at the lane's entry and not where the
    // pooled object was last left.
    enemy.transform().SetPosition(pack.lanes().at(pack.laneIndex).at(0));
    enemy.Require<ObjectInit>().InitObject();
    enemy.Require<Enemy_Motor>().SetPath(pack.lanes(), pack.laneIndex, 0);
}

}  // namespace hk
