#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/state/ids.h"

namespace hk {

/// A player's public card. One that comes from the cloud may hold any numbers, and ids that this build does
/// not know. Each request shows the busy overlay.
struct Profile {
    struct Hero {
        HeroID heroID = HeroID::none;
        int level = 0;
        bool unlocked = false;
    };
    struct Tower {
        TowerID towerID = TowerID::none;
        int rank = 0;
        bool unlocked = false;
    };
    struct Item {
        ItemID itemID = ItemID::none;
        int quantity = 0;
    };
    using OnDone = std::function<void(bool success)>;

    static constexpr std::string_view dataPath = "Profile/";

    int playerAvatarIndex = 0;
    std::string playerName;
    std::string id;
    int vipCurrent = 0;
    int expCurrent = 0;
    int stageUnlocked = 0;
    int gems = 0;
    int crystals = 0;
    std::vector<Hero> heroes;
    std::vector<Tower> towers;
    std::vector<Item> items;

    static Profile GetMine();

    /// With an empty id these two do nothing, and do not call back.
    static void PushProfile(const Profile& profile, OnDone callback);
    static void DeleteProfile(std::string_view id, OnDone callback);
    void PushProfile(OnDone callback) const { PushProfile(*this, std::move(callback)); }

    /// None when it is absent or cannot be read.
    static void GetProfile(std::string_view id, std::function<void(const std::optional<Profile>&)> callback);
    /// Those of the 50 with the highest `property` who are not banned, in no useful order.
    static void GetTopProfiles(std::string property,
                               std::function<void(const std::vector<Profile>&)> callback);
};

}  // namespace hk
