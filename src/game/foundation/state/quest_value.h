#pragma once

#include <string_view>

#include "game/foundation/state/save_prefs.h"
#include "game/foundation/state/saved_values.h"

namespace hk {

/// A saved count of something that the player has done. Changing it posts no event.
class QuestCounter {
public:
    constexpr explicit QuestCounter(std::string_view key, int initial = 0) : key_(key), initial_(initial) {}

    int operator()() const { return SavedValues::GetCount(key_, initial_); }
    void Set(int value) const { SavePrefs::SetInt(key_, value); }
    void Add(int amount = 1) const { Set((*this)() + amount); }
    /// Back to what a new player has.
    void Reset() const { Set(initial_); }

    constexpr std::string_view key() const { return key_; }
    constexpr int initial() const { return initial_; }

private:
    std::string_view key_;
    int initial_;
};

/// What the quests measure: `QuestValue::countStageWin()` reads one, `QuestValue::countStageWin.Add()` raises
/// it.
namespace QuestValue {

inline constexpr QuestCounter countStageWin{"CountStageWinQuest"};
inline constexpr QuestCounter countWinContinuousStage{"CountWinContinuousStageQuest"};
inline constexpr QuestCounter countEarnNewStar{"CountEarnNewStarQuest"};
inline constexpr QuestCounter countKillEnemies{"CountKillEnemiesQuest"};
inline constexpr QuestCounter countEarnCrystalQuest{"CountEarnCrystalQuest"};
inline constexpr QuestCounter countUseCrystal{"CountUseCrystalQuest"};
/// Whoever can read it has logged in.
inline constexpr QuestCounter countLogin{"CountLoginQuest", 1};
inline constexpr QuestCounter countCompleteAll{"CountCompleteAllQuest"};
inline constexpr QuestCounter countUseItem{"CountUseItemQuest"};

}  // namespace QuestValue
}  // namespace hk
