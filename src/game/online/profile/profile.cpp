/*
 * Turns the player's state into a `Profile` and moves profiles to and from the cloud, one record
 * per player id. A push serialises the whole record; a read parses it back and hands it to a
 * callback once the answer is there. The list of top players takes two requests in a row, first
 * the query and then the ban list that filters it.
 */
#include "game/online/profile/profile.h"

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/online/ban_list.h"
#include "game/online/busy.h"
#include "game/online/cloud_json.h"

namespace hk {

// The fields carry no names here, only positions, so their order must match `from_json` below.
// Changing it would misread the records that are already stored.
void to_json(nlohmann::json& json, const Profile::Hero& hero) {
    json = TupleToJson(hero.heroID, hero.level, hero.unlocked);
}

void from_json(const nlohmann::json& json, Profile::Hero& hero) {
    TupleFromJson(json, hero.heroID, hero.level, hero.unlocked);
}

void to_json(nlohmann::json& json, const Profile::Tower& tower) {
    json = TupleToJson(tower.towerID, tower.rank, tower.unlocked);
}

void from_json(const nlohmann::json& json, Profile::Tower& tower) {
    TupleFromJson(json, tower.towerID, tower.rank, tower.unlocked);
}

void to_json(nlohmann::json& json, const Profile::Item& item) {
    json = TupleToJson(item.itemID, item.quantity);
}

void from_json(const nlohmann::json& json, Profile::Item& item) {
    TupleFromJson(json, item.itemID, item.quantity);
}

// These fields are stored by name. A key that a record lacks takes its value from a default
// `Profile`, such as 0 for `gems`, so the rest can still be read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, playerAvatarIndex, playerName, id, vipCurrent,
                                                expCurrent, stageUnlocked, gems, crystals, heroes, towers,
                                                items)

namespace {

constexpr int kTopCount = 50;

}  // namespace

// Lists every hero, tower and item of the catalogue, locked ones too; for heroes and towers the
// `unlocked` flag tells them apart.
Profile Profile::GetMine() {
    Profile mine;
    mine.playerAvatarIndex = GameDatas::PlayerAvatarIndex();
    mine.playerName = GameDatas::PlayerName();
    mine.id = GameDatas::playerID();
    mine.vipCurrent = GameDatas::VipCurrent();
    mine.expCurrent = GameDatas::PlayerExpCurrent();
    mine.stageUnlocked = GameDatas::StageCurrent();
    mine.gems = GameDatas::Gem();
    mine.crystals = GameDatas::Crystal();
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        // The saved level: the legend tournament, which publishes profiles too, lends every hero the highest.
        mine.heroes.push_back({hero->heroID, GameDatas::GetLevelHero(hero->heroID), hero->unlocked()});
    }
    for (const TowerDatabase* tower : ResourcesData::GetTowerDatabases()) {
        mine.towers.push_back({tower->towerID, tower->rank(), tower->unlocked()});
    }
    for (const ItemDatabase* item : ResourcesData::GetItemDatabases()) {
        mine.items.push_back({item->itemID, item->quantity()});
    }
    return mine;
}

void Profile::PushProfile(const Profile& profile, OnDone callback) {
    if (profile.id.empty()) return;
    const auto path = RecordPath(dataPath, profile.id);
    // No request starts for an id without a path, so the callback is called directly and not
    // wrapped in `Busy`.
    if (!path) return Call(callback, false);
    CloudDatabaseManager::UploadDatabaseJson(*path, JsonParse::ToJson(profile), Busy(std::move(callback)));
}

void Profile::DeleteProfile(std::string_view id, OnDone callback) {
    if (id.empty()) return;
    const auto path = RecordPath(dataPath, id);
    if (!path) return Call(callback, false);
    CloudDatabaseManager::DeleteDatabase(*path, Busy(std::move(callback)));
}

void Profile::GetProfile(std::string_view id, std::function<void(const std::optional<Profile>&)> callback) {
    const auto path = RecordPath(dataPath, id);
    if (!path) return Call(callback, std::nullopt);
    // The callback runs after this method has returned, when the text behind `id` may be gone, so
    // it keeps a copy of its own.
    CloudDatabaseManager::DownloadDatabase(*path,
                                           Busy([id = std::string(id), callback](const Snapshot& snapshot) {
                                               auto profile = ParseRecord<Profile>(snapshot);
                                               // The id that was asked for replaces the one written
                                               // in the record, which may hold anything.
                                               if (profile) profile->id = id;
                                               Call(callback, profile);
                                           }));
}

void Profile::GetTopProfiles(std::string property,
                             std::function<void(const std::vector<Profile>&)> callback) {
    // The order is ascending, so the last 50 are those with the highest values.
    const Query top = CloudDatabaseManager::GetReference(std::string(dataPath))
                          .OrderByChild(std::move(property))
                          .LimitToLast(kTopCount);
    CloudDatabaseManager::DownloadQuery(
        top, Busy([callback](const Snapshot& snapshot) {
            auto byId = ParsePlayers<Profile>(snapshot);
            // With nobody to filter, the second request is spared.
            if (byId.empty()) return Call(callback, std::vector<Profile>{});
            AccountAPI::GetListBanned([byId, callback](const std::vector<std::string>& banned) mutable {
                // The query has already been cut to 50, and nobody moves up: if 3 of them are
                // banned, 47 remain. Banned ids outside the 50 change nothing.
                for (const std::string& id : banned) byId.erase(id);
                const auto profiles = std::views::values(byId);
                Call(callback, std::vector<Profile>(profiles.begin(), profiles.end()));
            });
        }));
}

}  // namespace hk
