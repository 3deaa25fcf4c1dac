/*
 * Backs up to the cloud once the player's gems, crystals, heroes or items have stopped changing
 * for a few seconds. A persistent instance listens for the changes in each scene.
 */
#include "game/online/backup/auto_backup.h"

#include "engine/core/log.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/util/persistent_service.h"
#include "game/online/backup/game_cloud.h"

namespace hk {
namespace {

constexpr float kQuietSeconds = 5;

}  // namespace

void AutoBackup::CreateInstance() {
    CreatePersistent<AutoBackup>("AutoBackup-System");
}

void AutoBackup::Awake() {
    BecomePersistentInstance(*this);
}

void AutoBackup::Start() {
    Init();
    // The event bus forgets its listeners with every scene.
    World::Current().sceneLoaded.Add(*this, &AutoBackup::Init);
}

void AutoBackup::Init() {
    using enum EventID;
    for (const EventID change : {GemChanged, CrystalChanged, HeroUnlocked, ItemQuantityChanged}) {
        EventDispatcher::AddEvent(change, *this, &AutoBackup::Setup);
    }
}

void AutoBackup::Setup() {
    if (!GameDatas::autoBackup()) return;
    // Each change restarts the wait, so a burst ends in one upload: changes at 0 s and 3 s lead to
    // a single backup at 8 s.
    CancelInvoke("BackupAction");
    Invoke("BackupAction", kQuietSeconds, BackupAction);
}

void AutoBackup::BackupAction() {
    Log::Info("Auto backup!");
    GameCloud::Backup();
}

}  // namespace hk
