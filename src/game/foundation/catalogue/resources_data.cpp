/*
 * Reads the catalogue's files on demand and hands out pointers to their entries. Each list getter
 * holds a static List, whose constructor reads the file on the first call; if that throws, the
 * next call tries again. The lookups by id go through those getters, so any of them can trigger a
 * read. Stage scripts are cached one stage at a time, and LoadRequest merely calls the getters
 * early, one for each step.
 */
#include "game/foundation/catalogue/resources_data.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "game/foundation/catalogue/reading.h"

namespace hk::ResourcesData {
namespace {

template <class Entry>
std::unique_ptr<Entry> ReadEntry(const Data& row) {
    // Polymorphic entries such as items and quests come as pointers, because their Read chooses
    // the derived class; reading them by value would lose it. Plain entries are read by value and
    // then moved to the heap.
    if constexpr (std::is_polymorphic_v<Entry>) {
        return row.As<std::unique_ptr<Entry>>();
    } else {
        return std::make_unique<Entry>(row.As<Entry>());
    }
}

/// The entries of one file, in its order.
template <class Entry>
class List {
public:
    using Check = void (*)(const Data& rows, const std::vector<const Entry*>& entries);

    /// `check` refuses what the rows cannot show one by one.
    explicit List(std::string_view asset, Check check = nullptr) {
        ReadData(asset, [this, check](const Data& rows) {
            for (const Data& row : rows.Items())
                entries.push_back(owned_.emplace_back(ReadEntry<Entry>(row)).get());
            if (entries.empty()) rows.Fail("the list is empty");
            if (check) check(rows, entries);
        });
    }

    std::vector<const Entry*> entries;

private:
    // Each entry has its own allocation, so the pointers in `entries` stay good while this vector
    // grows.
    std::vector<std::unique_ptr<Entry>> owned_;
};

// Scans the list from the front, so the cost grows with its length; `field` names the member that
// holds the id.
template <class Entry, class Id>
const Entry* Find(const std::vector<const Entry*>& entries, Id Entry::*field, Id id) {
    const auto found = std::ranges::find(entries, id, field);
    return found != entries.end() ? *found : nullptr;
}

using ScriptsByLevel = std::map<GameLevel, DataSpawnEnemy>;

// The number is padded to two digits: stage 3 reads "waves/stage03.json" and stage 12 reads
// "waves/stage12.json".
ScriptsByLevel ReadStageScripts(int stage) {
    ScriptsByLevel scripts;
    ReadData(fmt::format("waves/stage{:02}.json", stage), [&](const Data& data) {
        for (const GameLevel level : AllMembers<GameLevel>()) data.Field(Name(level), scripts[level]);
    });
    return scripts;
}

// The lambdas drop the getters' differing return types so that all fit one array. Maps stand
// before quests because reading a three-star quest looks up its stage, which would otherwise load
// both files in one step.
constexpr void (*kListReaders[])() = {
    [] { GetMapDatabases(); },   [] { GetTowerDatabases(); }, [] { GetHeroDatabases(); },
    [] { GetEnemyDatabases(); }, [] { GetItemDatabases(); },  [] { GetTalentDatabases(); },
    [] { GetQuestDatas(); },
};

}  // namespace

const std::vector<const TowerDatabase*>& GetTowerDatabases() {
    static const List<TowerDatabase> list("catalogue/towers.json");
    return list.entries;
}

const std::vector<const HeroDatabase*>& GetHeroDatabases() {
    static const List<HeroDatabase> list("catalogue/heroes.json");
    return list.entries;
}

const std::vector<const EnemyDatabase*>& GetEnemyDatabases() {
    static const List<EnemyDatabase> list("catalogue/enemies.json");
    return list.entries;
}

const std::vector<const TalentDatabase*>& GetTalentDatabases() {
    static const List<TalentDatabase> list("catalogue/talents.json", CheckPools);
    return list.entries;
}

const std::vector<const MapDatabase*>& GetMapDatabases() {
    static const List<MapDatabase> list("catalogue/maps.json");
    return list.entries;
}

const std::vector<const ItemDatabase*>& GetItemDatabases() {
    static const List<ItemDatabase> list("catalogue/items.json");
    return list.entries;
}

const std::vector<const QuestData*>& GetQuestDatas() {
    static const List<QuestData> list("catalogue/quests.json");
    return list.entries;
}

const TowerDatabase* GetTowerDatabase(TowerID towerID) {
    return Find(GetTowerDatabases(), &TowerDatabase::towerID, towerID);
}

const HeroDatabase* GetHeroDatabase(HeroID heroID) {
    return Find(GetHeroDatabases(), &HeroDatabase::heroID, heroID);
}

const EnemyDatabase* GetEnemyDatabase(EnemyID enemyID) {
    return Find(GetEnemyDatabases(), &EnemyDatabase::enemyID, enemyID);
}

const TalentDatabase* GetTalentDatabase(TalentID talentID) {
    return Find(GetTalentDatabases(), &TalentDatabase::talentID, talentID);
}

const MapDatabase* GetMapDatabase(int stage) {
    return Find(GetMapDatabases(), &MapDatabase::stage, stage);
}

const ItemDatabase* GetItemDatabase(ItemID itemID) {
    return Find(GetItemDatabases(), &ItemDatabase::itemID, itemID);
}

const DataSpawnEnemy* GetDataSpawnEnemy(int stage, GameLevel level) {
    static std::map<int, ScriptsByLevel> stages;
    // An unknown stage is turned away before any attempt to open a file for it.
    if (!GetMapDatabase(stage)) return nullptr;
    // The script is read before it is stored, so a failed read leaves nothing behind. Map nodes do
    // not move, so pointers given out earlier survive the adding of stages.
    if (!stages.contains(stage)) stages.emplace(stage, ReadStageScripts(stage));
    const ScriptsByLevel& scripts = stages.at(stage);
    return scripts.contains(level) ? &scripts.at(level) : nullptr;
}

const DataSpawnEnemy* GetDataSpawnEnemyTournament() {
    static const auto script = LoadData<DataSpawnEnemy>("waves/tournament.json");
    return &script;
}

void LoadRequest::Step() {
    // Steps past the end do nothing, and a list that a getter has already read only moves the
    // count on.
    if (!isDone()) kListReaders[listsRead_++]();
}

// With seven readers, three steps give 3/7, about 0.43. The last gives 7/7, exactly 1, so the
// comparison in isDone holds.
float LoadRequest::progress() const {
    return static_cast<float>(listsRead_) / static_cast<float>(std::size(kListReaders));
}

}  // namespace hk::ResourcesData
