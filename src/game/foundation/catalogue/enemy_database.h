#pragma once

#include <string>

#include "game/foundation/catalogue/stat_records.h"
#include "game/foundation/catalogue/template_name.h"

namespace hk {

class Data;

/// An enemy kind's entry in the catalogue.
struct EnemyDatabase {
    EnemyID enemyID{};
    WayType wayType = WayType::road;
    /// The stem of its rig, its sheet and its name's text key.
    std::string enemyName;
    /// A sprite name.
    std::string avatar;
    TemplateName source;
    /// The model that boards show.
    TemplateName preview;
    /// Its stats before stage, wave and difficulty have scaled them.
    EnemyData data;
    float timeSpawn = 0;

    const EnemyData& record() const { return data; }
};

void Read(const Data& data, EnemyDatabase& enemy);

}  // namespace hk
