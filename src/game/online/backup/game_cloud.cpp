/*
 * Keeps a player's save in the cloud as two records: the packed progress, and under the same path
 * the time of the last backup. `Backup`, `Recover` and `GetLastBackup` pass through `SignedIn`,
 * which runs them once the player has a usable id or else answers with the empty value. Both paths
 * depend on that id, so they are built only after that check.
 */
#include "game/online/backup/game_cloud.h"

#include "game/foundation/services/game_service.h"
#include "game/foundation/services/service_manager.h"
#include "game/foundation/state/game_datas.h"
#include "game/online/backup/backup_struct.h"
#include "game/online/cloud_json.h"
#include "platform/clock.h"

namespace hk::GameCloud {
namespace {

constexpr std::size_t kShortestId = 2;

// `value()` throws for an id that `RecordPath` refuses, so call this and `TimePath` only where
// `IsSignin` has just held.
std::string BackupPath() {
    return RecordPath(packupPath, GameDatas::playerID()).value();
}

std::string TimePath() {
    return BackupPath() + "/LastBackup";
}

/// Runs `action` as a signed-in player, or else gives `complete` the empty answer: false, or the zero date.
template <class Answer>
void SignedIn(const std::function<void(Answer)>& complete, const Action& action) {
    if (IsSignin()) return action();
    const Action fail = [complete] { Call(complete, Answer{}); };
    // The sign-in's success alone is not enough: `IsSignin` is asked again, because `action` also
    // needs a well-formed player id.
    GameService::SignInService([action, fail] { IsSignin() ? action() : fail(); }, fail);
}

}  // namespace

bool IsSignin() {
    const std::string id = GameDatas::playerID();
    return ServiceManager::IsSignInService() && id.size() >= kShortestId && cloud::IsPlayerId(id);
}

void Backup(std::function<void(bool)> complete) {
    SignedIn(complete, [complete] {
        BackupStruct record;
        record.LoadData();
        CloudDatabaseManager::UploadDatabaseJson(BackupPath(), record.ToJson(), [complete](bool success) {
            if (!success) return Call(complete, false);
            // The stamp's own outcome is not passed on, so a backup counts as done even if only
            // its time failed to upload.
            PushLastBackup([complete] { Call(complete, true); });
        });
    });
}

void Recover(std::function<void(bool)> complete) {
    SignedIn(complete, [complete] {
        CloudDatabaseManager::DownloadDatabase(BackupPath(), [complete](const Snapshot& snapshot) {
            const auto record = snapshot ? BackupStruct::FromJson(snapshot->json) : std::nullopt;
            // A record without any integer keys counts as no backup, so it cannot overwrite the
            // local progress.
            const bool usable = record && !record->keysInt.empty();
            if (usable) record->ForceData();
            Call(complete, usable);
        });
    });
}

void GetLastBackup(std::function<void(DateTime)> complete) {
    SignedIn(complete, [complete] {
        CloudDatabaseManager::DownloadDatabase(TimePath(), [complete](const Snapshot& snapshot) {
            Call(complete, ParseRecord<DateTime>(snapshot).value_or(DateTime{}));
        });
    });
}

void PushLastBackup(std::function<void()> done) {
    // Unlike the others, this does not start a sign-in.
    if (!IsSignin()) return Call(done);
    CloudDatabaseManager::UploadDatabaseJson(TimePath(), JsonParse::ToJson(platform::Now()),
                                             [done](bool) { Call(done); });
}

}  // namespace hk::GameCloud
