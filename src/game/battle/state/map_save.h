#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// A snapshot of a battle in progress. A battle starts from `current` when that is set; nothing in the game
/// takes or loads a snapshot yet, so every battle starts fresh.
struct MapSave {
    struct TowerData {
        TowerID towerID = TowerID::none;
        std::string towerPoint;
        int level = 1;
    };

    struct HeroData {
        HeroID heroID = HeroID::none;
        Vec2 position;
        float hpCurrent = 0;
        int skillCountCurrent = 0;
    };

    int stage = 0;
    int wave = 0;
    int gold = 0;
    int healthy = 0;
    std::vector<TowerData> towers;
    std::vector<HeroData> heroes;
    std::vector<TalentID> talents;

    static std::optional<MapSave> current;

    /// Stores the running battle.
    static void Save();
    /// Sets `current` from the store, if that holds a snapshot.
    static void Load();
    /// Forgets both `current` and the stored snapshot.
    static void Clear();
};

}  // namespace hk
