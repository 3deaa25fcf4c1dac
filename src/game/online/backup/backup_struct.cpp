#include "game/online/backup/backup_struct.h"

#include <set>

#include "engine/core/log.h"
#include "game/foundation/catalogue/quest_data.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/rewards/pending_gifts.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/json_parse.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/text/format.h"
#include "game/foundation/text/language_manager.h"
#include "game/online/tournament/claim_ticket.h"

namespace hk {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackupStruct, keysInt, keysFloat, keysString)

namespace {

constexpr int kBattlePassLevels = 30;

constexpr const char* kCountedFromZero[] = {
    "PlayerAvatarIndex", "PlayerExpCurrent", "Crystal",        "Gem",
    "LuckyGrass",        "RemoveAdsForever", "StageOld",       "RewardStageCollectIndex",
    "IsRated",           "CountLose",        "CountVideoShop", "CountSpin",
    "CountSpinned",      "OrderSpinned",     "KeySpin",        "CurrentIndexWatchVideo",
    "AutoBackup",        "CountFirstReward", "HasFirstReward", "IsBattlePassElite",
    "BattlePassPoint"};

constexpr const char* kCountedFromOne[] = {"VipCurrent", "StageCurrent", "WaveClearCurrent",
                                           "DayClaimDailyGift", "BattlePassLevel"};

constexpr const char* kLuckyTalents[] = {"HeroAttack", "TowerAttack", "GoldDropHero", "GoldDropTower"};

constexpr QuestCounter kQuestCounters[] = {
    QuestValue::countStageWin,         QuestValue::countUseItem,
    QuestValue::countEarnCrystalQuest, QuestValue::countEarnNewStar,
    QuestValue::countKillEnemies,      QuestValue::countLogin,
    QuestValue::countUseCrystal,       QuestValue::countWinContinuousStage,
    QuestValue::countCompleteAll};

constexpr const char* kTexts[] = {
    "TimeTargetVideoShop", "TimeResetSpin", "TimeRemoveAds", "TimeFirstReward", "TimeBattlePass",
    "TimeClaimDailyGift", "HeroSelectedList", "TowersSelected", "ItemSelectedList", "ListSpined",
    // A reward popup open while the backup is taken: its claim is in the backup, so its gifts are too.
    "PendingGifts"};

}  // namespace

void BackupStruct::LoadData() {
    *this = {};
    LoadKeyInt();
    LoadKeyString();
}

void BackupStruct::LoadKeyInt() {
    const auto copy = [this](const std::string& key, int unsaved = 0) {
        keysInt[key] = SavePrefs::GetInt(key, unsaved);
    };
    for (const char* key : kCountedFromZero) copy(key);
    for (const char* key : kCountedFromOne) copy(key, 1);
    for (const QuestCounter& counter : kQuestCounters) copy(std::string(counter.key()), counter.initial());
    for (const char* talent : kLuckyTalents) copy(Format("CountToRateAdditionTalent{0}", talent));
    for (const TutorialID tutorial : AllMembers<TutorialID>()) copy(Format("ClearTutorial{0}", tutorial));

    copy("StageSelected", GameDatas::StageCurrent());
    for (int stage = 1; stage <= GameDatas::StageMax(); ++stage) {
        copy(Format("StarStage{0}", stage), GameDatas::GetStarStage(stage));
        copy(Format("OldStarStage{0}", stage));
    }
    for (const BoardID board : AllMembers<BoardID>()) {
        copy(Format("BoughtBoard{0}", board));
        copy(Format("DontShowAgain{0}", board));
        copy(Format("CountPopBoard{0}", board));
    }
    for (int level = 1; level <= kBattlePassLevels; ++level) {
        copy(Format("BattlePassEliteClaimedLevel{0}", level));
        copy(Format("BattlePassFreeClaimedLevel{0}", level));
    }
    for (const HeroID hero : AllMembers<HeroID>()) {
        copy(Format("LevelHero{0}", hero), 1);
        copy(Format("UnlockedHero{0}", hero));
    }
    for (const TowerID tower : AllMembers<TowerID>()) {
        copy(Format("RankTower{0}", tower), 1);
        copy(Format("UnlockedTower{0}", tower));
    }
    for (const ItemID item : AllMembers<ItemID>())
        copy(Format("QuantityItem{0}", item), GameDatas::GetQuantityItem(item));
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
        copy(quest->claimedKey());
        copy(quest->claimedByAdsKey());
    }
}

void BackupStruct::LoadKeyString() {
    const auto copy = [this](const std::string& key) {
        if (std::string text = SavePrefs::GetString(key); !text.empty()) keysString[key] = std::move(text);
    };
    keysString["PlayerName"] = GameDatas::PlayerName();
    for (const char* key : kTexts) copy(key);
    for (const BoardID board : AllMembers<BoardID>()) {
        copy(Format("TimeLifeBoard{0}", board));
        copy(Format("TimeBoard{0}", board));
    }
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) copy(quest->dateTimeTargetKey());
}

void BackupStruct::ForceData() const {
    // A claim that this device has sent and not yet been paid for is its own and not the backup's.
    ClaimTicket::KeepThrough(SavePrefs::DeleteAll);
    // A record comes from the cloud, where anybody may have written it, and one key's entry in the store can
    // be another's: a text named as a number's scrambled key would overwrite that number. The first key to
    // reach an entry keeps it; numbers come first, since they are the progress.
    std::set<std::string> restored;
    const auto isFirst = [&restored](std::string entry, std::string_view key) {
        if (restored.insert(std::move(entry)).second) return true;
        Log::Warning("backup: \"{}\" is left out, since another key of the record is stored in its place",
                     key);
        return false;
    };
    for (const auto& [key, value] : keysInt) {
        if (isFirst(SavePrefs::EntryOfNumber(key), key)) SavePrefs::SetInt(key, value);
    }
    for (const auto& [key, value] : keysFloat) {
        if (isFirst(SavePrefs::EntryOfNumber(key), key)) SavePrefs::SetFloat(key, value);
    }
    for (const auto& [key, value] : keysString) {
        if (isFirst(SavePrefs::EntryOfString(key), key)) SavePrefs::SetString(key, value);
    }
    // The one saved value that is also held in memory. Its choice is gone with the rest of the device's own.
    LanguageManager::Reload();
    PendingGifts::GrantKept();
}

std::string BackupStruct::ToJson() const {
    return JsonParse::ToJson(*this);
}

std::optional<BackupStruct> BackupStruct::FromJson(std::string_view json) {
    return JsonParse::FromJson<BackupStruct>(json);
}

}  // namespace hk
