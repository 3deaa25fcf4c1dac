#pragma once

#include <string>
#include <vector>

#include "game/foundation/catalogue/template_name.h"
#include "game/foundation/state/ids.h"

namespace hk {

class Data;

/// A stage's entry in the catalogue.
struct MapDatabase {
    /// From 1.
    int stage = 0;
    TemplateName source;

    /// "3.Miller's Ford"
    std::string mapName() const;
};

/// A wave script: who comes when, and by which path.
struct DataSpawnEnemy {
    struct Wave {
        struct Group {
            static constexpr int kAnyPath = -1;

            EnemyID enemyID{};
            int count = 0;
            float timeSpawn = 0;
            float timeSpawnGroup = 0;
            int pathIndex = kAnyPath;
        };

        std::vector<Group> groups;
    };

    std::vector<Wave> waves;
};

void Read(const Data& data, MapDatabase& map);
/// From a list of waves, each a list of groups.
void Read(const Data& data, DataSpawnEnemy& script);

}  // namespace hk
