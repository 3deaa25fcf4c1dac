/*
 * Limits are applied on reading: plain setters store what they are given, while getters clamp
 * levels, ranks, stars and stages, and line-ups drop ids that the catalogue cannot field. Some
 * setters do more than store. Experience is turned into levels, a fall in crystals or gems is paid
 * from the lent credit first, and moving to a further stage resets the wave and may move the
 * selection along. Heroes, towers and items share one line-up template, to which their public
 * functions just pass on.
 */
#include "game/foundation/state/game_datas.h"

#include <algorithm>

#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/services/service_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_settings.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/state/save_prefs.h"
#include "game/foundation/state/saved_values.h"
#include "game/foundation/text/format.h"

namespace hk::GameDatas {
namespace {

using EventDispatcher::PostEvent;
using SavedValues::GetCount, SavedValues::GetFlag, SavedValues::SetFlag;
using SavePrefs::GetInt, SavePrefs::SetInt;

constexpr int kStartingSoldiers = 3;
constexpr int kExpPerLevel = 2500;
/// Far beyond what play reaches; it keeps a made-up level from overflowing the experience that it needs.
constexpr int kHighestPlayerLevel = 100'000;

/// Stores a currency's new balance, paying any decrease from the credit first. Returns by how much the stored
/// amount has changed.
int StoreBalance(std::string_view key, int& credit, int balance) {
    // `balance` is the total the player sees, credit included, so the decrease is measured against
    // stored plus credit. With 100 stored and 50 lent, a new balance of 120 is a decrease of 30:
    // the credit falls to 20, 100 is written and 0 returned. A new balance of 80 uses up all 50,
    // writes 80 and returns -20. On an increase the credit stays as it is and the stored part
    // takes the whole gain.
    const int stored = GetCount(key);
    const int decrease = stored + credit - balance;
    if (decrease > 0) credit = std::max(credit - decrease, 0);
    // This has to follow the update of the credit, because whatever credit is left must be kept
    // out of the save.
    SetInt(key, balance - credit);
    return balance - credit - stored;
}

// An id that the catalogue does not know gives null and is refused, just like a hero that is still
// announced as coming.
bool CanField(HeroID heroID) {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    return hero && !hero->commingSoon();
}

bool CanField(TowerID towerID) {
    const TowerDatabase* tower = ResourcesData::GetTowerDatabase(towerID);
    return tower && !tower->commingSoon();
}

// Items have no announced state to check, so a catalogue entry is enough.
bool CanField(ItemID itemID) {
    return ResourcesData::GetItemDatabase(itemID) != nullptr;
}

/// A saved, ordered choice of heroes, towers or items.
template <class Id>
struct LineUp {
    std::string_view key;
    EventID changed;
    std::vector<Id> initial;

    // Tells three cases apart: nothing saved gives the initial choice, a list saved as empty stays
    // empty, and a list whose ids are all unusable falls back to the initial choice. If just some
    // are unusable they are left out and the later ones move up, so a position here can differ
    // from the one in the save.
    std::vector<Id> Get() const {
        const auto saved = SavedValues::GetList(key);
        if (!saved) return initial;
        std::vector<Id> ids;
        for (const int number : *saved) {
            if (CanField(static_cast<Id>(number))) ids.push_back(static_cast<Id>(number));
        }
        const bool nothingUsable = ids.empty() && !saved->empty();
        return nothingUsable ? initial : ids;
    }

    void Set(const std::vector<Id>& ids) const {
        std::vector<int> numbers;
        for (const Id id : ids) numbers.push_back(static_cast<int>(id));
        SavedValues::SetList(key, numbers);
        PostEvent(changed);
    }

    // The index counts in the filtered list that `Get` returns. One outside it, negative ones
    // included, makes `at` throw `std::out_of_range` before anything is written. As the filtered
    // list is what gets saved, ids that `Get` dropped leave the save too.
    void Replace(Id id, int index) const {
        auto ids = Get();
        ids.at(static_cast<std::size_t>(index)) = id;
        Set(ids);
    }

    // Appends without looking for a duplicate or a maximum length; both are up to the caller.
    void Add(Id id) const {
        auto ids = Get();
        ids.push_back(id);
        Set(ids);
    }

    // Takes out the first match only. An id that is not in the list leaves the choice as it was,
    // but the list is still saved and the event posted.
    void Remove(Id id) const {
        auto ids = Get();
        if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
        Set(ids);
    }
};

const LineUp<HeroID> kHeroes{"HeroSelectedList", EventID::HeroesSelectedChanged, {HeroID::andor}};
const LineUp<TowerID> kTowers{"TowersSelected",
                              EventID::TowersSelectedChanged,
                              {TowerID::archer, TowerID::freeze, TowerID::cannon, TowerID::trooper}};
const LineUp<ItemID> kItems{
    "ItemSelectedList",
    EventID::TowersSelectedChanged,
    {ItemID::soldier, ItemID::freeze, ItemID::posion, ItemID::bomb, ItemID::gold, ItemID::hellFire}};

}  // namespace

// ---- Profile

std::string playerID() {
    return ServiceManager::GetUser().id;
}

// A name that was saved wins over the account's; the account's name, or "Profile" when there is no
// sign-in, is just the default.
std::string PlayerName() {
    const bool signedIn = ServiceManager::IsSignInService();
    return SavePrefs::GetString("PlayerName", signedIn ? ServiceManager::GetUser().userName : "Profile");
}

void SetPlayerName(std::string_view name) {
    SavePrefs::SetString("PlayerName", name);
    PostEvent(EventID::PlayerNameChanged);
}

int PlayerAvatarIndex() {
    return GetInt("PlayerAvatarIndex");
}

void SetPlayerAvatarIndex(int index) {
    SetInt("PlayerAvatarIndex", index);
    PostEvent(EventID::PlayerAvatarChanged);
}

// The upper bound keeps 2500 * level at 250,000,000 or less, which fits an int, when
// `SetPlayerExpCurrent` asks for the next level's need.
int VipCurrent() {
    return std::clamp(GetInt("VipCurrent", 1), 1, kHighestPlayerLevel);
}

void SetVipCurrent(int level) {
    SetInt("VipCurrent", level);
    PostEvent(EventID::VipChanged);
}

int PlayerExpCurrent() {
    return GetCount("PlayerExpCurrent");
}

// `experience` counts from the start of the current level, not from the start of the game. At
// level 1 with 6000, level 2 costs 2500 and leaves 3500; level 3 would cost 5000, so the result is
// level 2 with 3500. The comparison is strict: exactly 2500 at level 1 stays there as a full bar.
void SetPlayerExpCurrent(int experience) {
    int level = VipCurrent();
    while (experience > GetExpForLevelPlayer(level + 1)) experience -= GetExpForLevelPlayer(++level);
    // Written once after the loop, so gaining several levels posts a single `VipChanged`. The
    // experience is saved after it, so a listener to that event still reads the old amount.
    if (level > VipCurrent()) SetVipCurrent(level);
    SetInt("PlayerExpCurrent", experience);
    PostEvent(EventID::PlayerExpChanged);
}

int GetExpForLevelPlayer(int level) {
    return kExpPerLevel * (level - 1);
}

bool autoBackup() {
    return GetFlag("AutoBackup");
}

void SetAutoBackup(bool enabled) {
    SetFlag("AutoBackup", enabled);
}

// ---- Currencies

int Crystal() {
    return GetCount("Crystal") + crystalCache;
}

// The quest counters follow the change in the stored amount, not in the visible balance, so
// crystals paid from the lent credit do not count as used.
void SetCrystal(int balance) {
    const int change = StoreBalance("Crystal", crystalCache, balance);
    if (change > 0) QuestValue::countEarnCrystalQuest.Add(change);
    if (change < 0) QuestValue::countUseCrystal.Add(-change);
    PostEvent(EventID::CrystalChanged, balance);
}

int Gem() {
    return GetCount("Gem") + gemCache;
}

void SetGem(int balance) {
    StoreBalance("Gem", gemCache, balance);
    PostEvent(EventID::GemChanged, balance);
}

int LuckyGrass() {
    return GetCount("LuckyGrass");
}

void SetLuckyGrass(int count) {
    SetInt("LuckyGrass", count);
    PostEvent(EventID::LuckyGrassChanged, count);
}

int KeySpin() {
    return GetCount("KeySpin");
}

void SetKeySpin(int count) {
    SetInt("KeySpin", count);
    PostEvent(EventID::KeySpinChanged, count);
}

// ---- Stages

int StageMax() {
    return static_cast<int>(ResourcesData::GetMapDatabases().size());
}

// The clamp needs at least one map in the catalogue, as its lower bound must not exceed its upper
// one.
int StageCurrent() {
    return GameSettings::OpenMap() ? StageMax() : std::clamp(GetInt("StageCurrent", 1), 1, StageMax());
}

// The save comes last because both checks need the old stage. If 4 is current and selected, moving
// to 5 selects 5 as well; a player who had gone back to 2 stays on 2. Writing 5 first would make
// the comparison 4 against 5, and the selection would stay behind.
void SetStageCurrent(int stage) {
    if (StageCurrent() < stage) SetWaveClearCurrent(1);
    if (StageSelected() == StageCurrent()) SetStageSelected(stage);
    SetInt("StageCurrent", stage);
}

// Looks at the unclamped number as well. With 10 maps and 11 saved, `StageCurrent` gives 10, yet
// stage 10 counts as passed because 10 < 11.
bool IsStagePassed(int stage) {
    return stage < std::max(StageCurrent(), GetInt("StageCurrent", 1));
}

int StageSelected() {
    return std::clamp(GetInt("StageSelected", StageCurrent()), 1, StageMax());
}

void SetStageSelected(int stage) {
    SetInt("StageSelected", stage);
    PostEvent(EventID::StageSelectChanged);
}

int StageOld() {
    return GetInt("StageOld");
}

void SetStageOld(int stage) {
    SetInt("StageOld", stage);
}

int WaveClearCurrent() {
    return GetInt("WaveClearCurrent", 1);
}

void SetWaveClearCurrent(int wave) {
    SetInt("WaveClearCurrent", wave);
}

int RewardStageCollectIndex() {
    return GetCount("RewardStageCollectIndex");
}

void SetRewardStageCollectIndex(int index) {
    SetInt("RewardStageCollectIndex", index);
    PostEvent(EventID::RewardStageCollectIndexChanged);
}

// A passed stage without a saved result counts as one star, since it cannot have been won with
// none.
int GetStarStage(int stage) {
    return std::clamp(GetInt(Format("StarStage{0}", stage), IsStagePassed(stage) ? 1 : 0), 0, kMaxStars);
}

void SetStarStage(int stage, int stars) {
    SetInt(Format("StarStage{0}", stage), stars);
}

int GetOldStarStage(int stage) {
    return std::clamp(GetInt(Format("OldStarStage{0}", stage)), 0, kMaxStars);
}

void SetOldStarStage(int stage, int stars) {
    SetInt(Format("OldStarStage{0}", stage), stars);
}

int CountLose() {
    return GetCount("CountLose");
}

void SetCountLose(int count) {
    SetInt("CountLose", count);
}

// ---- Heroes, towers and items

bool IsUnlockedHero(HeroID heroID) {
    return GetFlag(Format("UnlockedHero{0}", heroID));
}

void UnlockHero(HeroID heroID) {
    SetFlag(Format("UnlockedHero{0}", heroID), true);
    PostEvent(EventID::HeroUnlocked);
}

int GetLevelHero(HeroID heroID) {
    return std::clamp(GetInt(Format("LevelHero{0}", heroID), 1), 1, kMaxHeroLevel);
}

void SetLevelHero(HeroID heroID, int level) {
    SetInt(Format("LevelHero{0}", heroID), level);
    PostEvent(EventID::HeroLevelChanged);
}

bool IsUnlockedTower(TowerID towerID) {
    return GetFlag(Format("UnlockedTower{0}", towerID));
}

void UnlockTower(TowerID towerID) {
    SetFlag(Format("UnlockedTower{0}", towerID), true);
    PostEvent(EventID::TowerUnlocked);
}

int GetRankTower(TowerID towerID) {
    return std::clamp(GetInt(Format("RankTower{0}", towerID), 1), 1, kMaxTowerRank);
}

void SetRankTower(TowerID towerID, int rank) {
    SetInt(Format("RankTower{0}", towerID), rank);
    PostEvent(EventID::TowerRankChanged);
}

// The starting soldiers are a default, not a gift: once any quantity is saved, 0 included, they no
// longer apply.
int GetQuantityItem(ItemID itemID) {
    return GetCount(Format("QuantityItem{0}", itemID), itemID == ItemID::soldier ? kStartingSoldiers : 0);
}

void SetQuantityItem(ItemID itemID, int quantity) {
    SetInt(Format("QuantityItem{0}", itemID), quantity);
    PostEvent(EventID::ItemQuantityChanged);
}

// ---- Line-ups

std::vector<HeroID> heroesSelected() {
    return kHeroes.Get();
}

void SetHeroesSelected(const std::vector<HeroID>& heroes) {
    kHeroes.Set(heroes);
}

void ReplaceHeroSelected(HeroID heroID, int index) {
    kHeroes.Replace(heroID, index);
}

void AddHeroSelected(HeroID heroID) {
    kHeroes.Add(heroID);
}

void RemoveHeroSelected(HeroID heroID) {
    kHeroes.Remove(heroID);
}

std::vector<TowerID> towersSelected() {
    return kTowers.Get();
}

void SetTowersSelected(const std::vector<TowerID>& towers) {
    kTowers.Set(towers);
}

void ReplaceTowerSelected(TowerID towerID, int index) {
    kTowers.Replace(towerID, index);
}

void AddTowerSelected(TowerID towerID) {
    kTowers.Add(towerID);
}

void RemoveTowerSelected(TowerID towerID) {
    kTowers.Remove(towerID);
}

std::vector<ItemID> itemsSelected() {
    return kItems.Get();
}

void SetItemsSelected(const std::vector<ItemID>& items) {
    kItems.Set(items);
}

// ---- Tutorials and beginner's luck

bool IsClearTutorial(TutorialID tutorialID) {
    return GetFlag(Format("ClearTutorial{0}", tutorialID));
}

void ClearTutorial(TutorialID tutorialID) {
    SetFlag(Format("ClearTutorial{0}", tutorialID), true);
}

// A call whose condition is false neither reads nor advances the counter. Each key has its own
// counter.
float GetRateAdditionTalent(std::string_view key, bool condition) {
    struct Tier {
        int untilRoll;
        float bonus;
    };
    // The limits are running totals and must rise, as the first tier that fits is taken: rolls 0
    // to 4 earlier give 70, 5 to 19 give 20, 20 to 99 give 5, and from 100 on there is no bonus.
    constexpr Tier kTiers[] = {{5, 70}, {20, 20}, {100, 5}};

    if (!condition) return 0;
    const std::string counter = Format("CountToRateAdditionTalent{0}", key);
    const int rolls = GetCount(counter);
    // `rolls` keeps the number from before this call, so the very first roll is looked up as 0.
    SetInt(counter, rolls + 1);
    for (const Tier& tier : kTiers) {
        if (rolls < tier.untilRoll) return tier.bonus;
    }
    return 0;
}

}  // namespace hk::GameDatas
