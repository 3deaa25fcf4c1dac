/*
 * Stores a boolean under each banned player's id and reads the bans back, singly or as a list. Ids
 * pass through `RecordPath` before a request is made, and answers come back through `Busy`, which
 * hides the overlay first.
 */
#include "game/online/ban_list.h"

#include "engine/core/log.h"
#include "game/online/busy.h"
#include "game/online/cloud_json.h"

namespace hk::AccountAPI {

void Ban(std::string_view id) {
    const auto entry = RecordPath(path, id);
    // Leaving before `Busy` is called matters: it shows the overlay at once, and only an answer
    // hides it.
    if (!entry) return;
    CloudDatabaseManager::UploadDatabase(*entry, true, Busy([id = std::string(id)](bool success) {
        if (!success) Log::Info("ban failed: {0}", id);
    }));
}

void IsBanned(std::string_view id, std::function<void(bool)> callback) {
    const auto entry = RecordPath(path, id);
    if (!entry) return Call(callback, false);
    CloudDatabaseManager::DownloadDatabase(*entry, Busy([callback](const Snapshot& snapshot) {
        Call(callback, ParseRecord<bool>(snapshot).value_or(false));
    }));
}

void GetListBanned(std::function<void(const std::vector<std::string>&)> callback) {
    CloudDatabaseManager::DownloadDatabase(std::string(path), Busy([callback](const Snapshot& snapshot) {
                                               std::vector<std::string> ids;
                                               for (const auto& [id, banned] : ParseRecords<bool>(snapshot)) {
                                                   // An entry holding false is no ban, and a key that
                                                   // is no player id is dropped.
                                                   if (banned && cloud::IsPlayerId(id)) ids.push_back(id);
                                               }
                                               Call(callback, ids);
                                           }));
}

}  // namespace hk::AccountAPI
