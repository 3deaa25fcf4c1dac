#pragma once

#include <vector>

#include "game/foundation/catalogue/enemy_database.h"
#include "game/foundation/catalogue/hero_database.h"
#include "game/foundation/catalogue/item_database.h"
#include "game/foundation/catalogue/quest_data.h"
#include "game/foundation/catalogue/stage_database.h"
#include "game/foundation/catalogue/talent_database.h"
#include "game/foundation/catalogue/tower_database.h"

/// The catalogue: the lists of `assets/catalogue/` and the wave scripts of `assets/waves/`. Each file is read
/// when first needed, throwing an `AssetError` if it is malformed; its entries then last as long as the
/// program. A lookup gives the first entry with that id, or none.
namespace hk::ResourcesData {

const std::vector<const TowerDatabase*>& GetTowerDatabases();
const std::vector<const HeroDatabase*>& GetHeroDatabases();
const std::vector<const EnemyDatabase*>& GetEnemyDatabases();
const std::vector<const TalentDatabase*>& GetTalentDatabases();
const std::vector<const MapDatabase*>& GetMapDatabases();
const std::vector<const ItemDatabase*>& GetItemDatabases();
const std::vector<const QuestData*>& GetQuestDatas();

const TowerDatabase* GetTowerDatabase(TowerID towerID);
const HeroDatabase* GetHeroDatabase(HeroID heroID);
const EnemyDatabase* GetEnemyDatabase(EnemyID enemyID);
const TalentDatabase* GetTalentDatabase(TalentID talentID);
const MapDatabase* GetMapDatabase(int stage);
const ItemDatabase* GetItemDatabase(ItemID itemID);

/// None for a stage or a level that does not exist.
const DataSpawnEnemy* GetDataSpawnEnemy(int stage, GameLevel level);
const DataSpawnEnemy* GetDataSpawnEnemyTournament();

/// Reads the lists ahead of their use, one with each `Step`, so that a progress bar can be drawn in between.
class LoadRequest {
public:
    void Step();
    /// From 0 to 1.
    float progress() const;
    bool isDone() const { return progress() >= 1; }

private:
    std::size_t listsRead_ = 0;
};

inline LoadRequest LoadInstanceAsync() {
    return {};
}

}  // namespace hk::ResourcesData
