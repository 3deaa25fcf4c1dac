/*
 * Turns the running battle into JSON under one preference key, and back into MapSave::current.
 * Save gathers from the battle data, the tower points, the hero portraits and the picked talents,
 * so these must all exist when it is called. Load only fills current; the battle's own components
 * read it when they start.
 */
#include "game/battle/state/map_save.h"

#include "game/battle/heroes/hero_portraits.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/core/find_target.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/tower_database.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/state/json_parse.h"
#include "game/foundation/state/save_prefs.h"

namespace hk {
namespace {

constexpr std::string_view kKey = "MapSave";

// The portrait must have a hero, which Save checks first. An inactive hero is stored with 0
// health, whatever its data says.
MapSave::HeroData SnapshotOf(const HeroUIItem& portrait) {
    const Object& hero = *portrait.hero();
    return {.heroID = portrait.database()->heroID,
            .position = hero.position(),
            .hpCurrent = hero.activeSelf() ? hero.Require<IData>().hpCurrent() : 0,
            .skillCountCurrent = portrait.skillItem().CountActivate()};
}

}  // namespace

void to_json(nlohmann::json& json, const MapSave::HeroData& hero) {
    json = {{"heroID", hero.heroID},
            {"position", {{"x", hero.position.x}, {"y", hero.position.y}, {"z", 0.0f}}},
            {"hpCurrent", hero.hpCurrent},
            {"skillCountCurrent", hero.skillCountCurrent}};
}

// The z that to_json writes is ignored here. A missing key makes at() throw, so a new field would
// make older snapshots unreadable unless it is given a default.
void from_json(const nlohmann::json& json, MapSave::HeroData& hero) {
    json.at("heroID").get_to(hero.heroID);
    json.at("position").at("x").get_to(hero.position.x);
    json.at("position").at("y").get_to(hero.position.y);
    json.at("hpCurrent").get_to(hero.hpCurrent);
    json.at("skillCountCurrent").get_to(hero.skillCountCurrent);
}

// The member names become the JSON keys, so renaming a member breaks stored snapshots. TowerData
// has to come first, as MapSave contains a list of it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MapSave::TowerData, towerID, towerPoint, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MapSave, stage, wave, gold, healthy, towers, heroes, talents)

std::optional<MapSave> MapSave::current;

void MapSave::Save() {
    // Filled by position, so these four must keep the order in which MapSave declares them.
    MapSave save{GameSetup::stageSelected, GamePlay_Data::Wave(), GamePlay_Data::Gold(),
                 GamePlay_Data::Healthy()};
    for (const TowerPoint* point : TowerPointManager::GetTowerPoints()) {
        // The object's name is the key by which GamePlay_LoadSave finds the point again, so names
        // must be unique and stay the same.
        if (!point->free())
            save.towers.push_back(
                {point->database()->towerID, point->object().name(), point->data()->Level()});
    }
    for (const HeroUIItem* portrait : HeroSpawner::Instance->heroUIItems) {
        if (portrait->hero()) save.heroes.push_back(SnapshotOf(*portrait));
    }
    save.talents = Talent::talentIDs();
    SavePrefs::SetString(kKey, JsonParse::ToJson(save));
}

void MapSave::Load() {
    const std::string json = SavePrefs::GetString(kKey);
    // With nothing stored, current keeps whatever it held before.
    if (!json.empty()) current = JsonParse::FromJson<MapSave>(json);
}

void MapSave::Clear() {
    current.reset();
    SavePrefs::DeleteKeyString(kKey);
}

}  // namespace hk
