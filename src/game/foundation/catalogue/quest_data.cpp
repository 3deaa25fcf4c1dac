/*
 * Builds quests from catalogue rows and keeps their claims and daily deadlines in the saved
 * values. MakeQuest chooses a class from the row's kind, and Make fills in and checks the shared
 * fields. Progress is not stored in the quest: current() asks a saved counter, the stars of a
 * stage or the unlocked entries of the catalogue each time. CheckQuest starts a new day for a
 * daily quest by moving its deadline, clearing both claims and resetting the counter its kind
 * watches.
 */
#include "game/foundation/catalogue/quest_data.h"

#include <algorithm>
#include <charconv>

#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/quest_value.h"
#include "game/foundation/state/saved_values.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/deadline.h"
#include "game/foundation/util/game_extension.h"

namespace hk {
namespace {

/// A kind of quest that watches one of the saved counters. Those are shared, and a daily quest resets its
/// own, so a kind is used either for daily quests or for lasting ones.
struct CounterKind {
    std::string_view name;
    QuestCounter counter;
    std::string_view describeKey;
    std::string_view icon;
};

// MakeQuest matches a row's kind against the names here. Quests keep references to these rows, so
// the table has to outlive them, as its static storage ensures.
constexpr CounterKind kCounterKinds[] = {
    {"QuestCompleteAllData", QuestValue::countCompleteAll, "describe_quest_countCompleteAll", "chest"},
    {"QuestEarnCrystalData", QuestValue::countEarnCrystalQuest, "describe_quest_countEarnCrystal", "crystal"},
    {"QuestEarnNewStarData", QuestValue::countEarnNewStar, "describe_quest_countEarnNewStar", "star"},
    {"QuestKillEnemiesData", QuestValue::countKillEnemies, "describe_quest_countKillEnemies", "skull"},
    {"QuestLoginData", QuestValue::countLogin, "describe_quest_login", "calendar"},
    {"QuestUseCrystalData", QuestValue::countUseCrystal, "describe_quest_countUseCrystal", "shop"},
    {"QuestWinContinuousStageData", QuestValue::countWinContinuousStage,
     "describe_quest_countWinContinuousStage", "fire"},
    {"QuestWinStageData", QuestValue::countStageWin, "describe_quest_countWinStage", "battle"},
    {"QuestUseItemData", QuestValue::countUseItem, "describe_quest_countUseItem", "bomb"},
};

class CounterQuestData final : public QuestData {
public:
    explicit CounterQuestData(const CounterKind& kind) : kind_(kind) {}

    std::string describe() const override { return Text(kind_.describeKey, max); }
    int current() const override { return kind_.counter(); }
    // CheckQuest calls this for daily quests only; the kinds without a counter keep the empty
    // default, since what they measure is not theirs to reset.
    void OnResetQuest() const override { kind_.counter.Reset(); }

private:
    const CounterKind& kind_;
};

class Quest3StarStageData final : public QuestData {
public:
    int stage = 0;

    std::string describe() const override {
        constexpr Color kCyan{0, 1, 1, 1};
        return Text("describe_quest_3starStage", GameExtension::ToColor(stage, kCyan));
    }
    // The stars are the progress, so the row's max is the number of stars needed: with a max of 3,
    // two stars leave it at 2/3.
    int current() const override { return GameDatas::GetStarStage(stage); }

    /// Takes the stage from a name like "QuestData12".
    void GetStage() {
        constexpr std::string_view kStem = "QuestData";
        // Only digits right after the stem count: "QuestData12" gives 12, while a name without the
        // stem, or with no digits there, leaves the stage at 0.
        if (name.starts_with(kStem))
            std::from_chars(name.data() + kStem.size(), name.data() + name.size(), stage);
    }
};

// Counts afresh on each call, so an unlock shows in the quest at once with nothing to keep in
// step.
template <class Entries>
int CountUnlocked(const Entries& entries) {
    return static_cast<int>(
        std::ranges::count_if(entries, [](const auto* entry) { return entry->unlocked(); }));
}

class QuestOwnHeroData final : public QuestData {
public:
    std::string describe() const override { return Text("describe_quest_countOwnHero", max); }
    int current() const override { return CountUnlocked(ResourcesData::GetHeroDatabases()); }
};

class QuestOwnTowerData final : public QuestData {
public:
    std::string describe() const override { return Text("describe_quest_countOwnTower", max); }
    int current() const override { return CountUnlocked(ResourcesData::GetTowerDatabases()); }
};

template <class Kind, class... Args>
std::unique_ptr<Kind> Make(const Data& row, std::string_view icon, const Args&... args) {
    // The arguments arrive by reference and are passed on so, which lets a CounterQuestData refer
    // to the table row itself and not to a copy that ends with this call.
    auto quest = std::make_unique<Kind>(args...);
    quest->icon = Format("ui/icons/{0}", icon);
    row.Field("name", quest->name);
    row.Field("questType", quest->questType);
    row.Field("max", quest->max);
    row.Field("giftPacks", quest->giftPacks);
    // The name is also a key of the backup in the cloud, where a slash would start a path.
    if (quest->name.find('/') != std::string::npos) row["name"].Fail("a name holds no slash");
    // A max of at least 1 also keeps progress() from dividing by zero.
    if (quest->max < 1) row["max"].Fail("a quest counts to 1 at least");
    return quest;
}

std::unique_ptr<QuestData> MakeQuest(const Data& row) {
    const auto kind = row["kind"].As<std::string>();
    for (const CounterKind& counterKind : kCounterKinds) {
        if (kind == counterKind.name) return Make<CounterQuestData>(row, counterKind.icon, counterKind);
    }
    if (kind == "QuestOwnHeroData") return Make<QuestOwnHeroData>(row, "helmet");
    if (kind == "QuestOwnTowerData") return Make<QuestOwnTowerData>(row, "tower");
    // Past this check the kind can only be the three-star one, which is why the code below builds
    // it without asking again.
    if (kind != "Quest3StarStageData") row["kind"].Fail("there is no such kind of quest");

    auto quest = Make<Quest3StarStageData>(row, "map");
    quest->GetStage();
    // Read after the name, so that a stage given in the row overrides the one taken from the name.
    row.Optional("stage", quest->stage);
    // This lookup reads the map list if nothing has needed it yet, so loading quests can also load
    // maps.
    if (!ResourcesData::GetMapDatabase(quest->stage)) row.Fail("there is no such stage");
    return quest;
}

}  // namespace

// The type is part of the key along with the name, so changing a quest's type loses its claims
// just as renaming it does.
std::string QuestData::claimedKey() const {
    return Format("ClaimedQuest{0}{1}", questType, name);
}

std::string QuestData::claimedByAdsKey() const {
    return Format("ClaimedByAdsQuest{0}{1}", questType, name);
}

std::string QuestData::dateTimeTargetKey() const {
    return Format("DateTimeTarget{0}{1}", questType, name);
}

bool QuestData::claimed() const {
    return SavedValues::GetFlag(claimedKey());
}

void QuestData::SetClaimed(bool value) const {
    // Counts every call with true without looking at the saved flag; the false that CheckQuest
    // passes leaves the count alone.
    if (value && questType == QuestType::daily) QuestValue::countCompleteAll.Add();
    SavedValues::SetFlag(claimedKey(), value);
}

bool QuestData::claimedByAds() const {
    return SavedValues::GetFlag(claimedByAdsKey());
}

void QuestData::SetClaimedByAds(bool value) const {
    SavedValues::SetFlag(claimedByAdsKey(), value);
}

DateTime QuestData::dateTimeTarget() const {
    const std::string key = dateTimeTargetKey();
    // An empty text means that no deadline was saved yet. Storing the coming midnight here means
    // that the first check finds a target ahead of it and resets nothing.
    if (SavePrefs::GetString(key).empty()) SavedValues::SetDate(key, NextMidnight());
    return SavedValues::GetDate(key);
}

float QuestData::progress() const {
    // The casts avoid integer division: 3 of 4 gives 0.75, and 5 of 4 is held at 1.
    return Clamp01(static_cast<float>(current()) / static_cast<float>(max));
}

void QuestData::CheckQuest() const {
    // The type is tested first, so a lasting quest gets no deadline saved from here. A target
    // equal to the present moment does not reset yet.
    if (questType != QuestType::daily || dateTimeTarget() >= platform::Now()) return;
    // The new deadline is counted from now and not from the old one, so a player who was away for
    // five days gets one reset and not five.
    SavedValues::SetDate(dateTimeTargetKey(), NextMidnight());
    SetClaimed(false);
    SetClaimedByAds(false);
    OnResetQuest();
}

void Read(const Data& data, std::unique_ptr<QuestData>& quest) {
    quest = MakeQuest(data);
}

}  // namespace hk
