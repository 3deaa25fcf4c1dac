/*
 * Reads stage entries and wave scripts, refusing scripts without waves, waves without groups and
 * groups without enemies.
 */
#include "game/foundation/catalogue/stage_database.h"

#include "game/foundation/catalogue/reading.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

using Group = DataSpawnEnemy::Wave::Group;

Group ReadGroup(const Data& data) {
    Group group;
    data.Field("enemyID", group.enemyID);
    data.Field("count", group.count);
    data.Field("timeSpawn", group.timeSpawn);
    data.Field("timeSpawnGroup", group.timeSpawnGroup);
    data.Optional("pathIndex", group.pathIndex);
    if (group.count < 1) data["count"].Fail("must be at least 1");
    // Accepts -1, 0 and above. Whether the map has that many paths is not checked here.
    if (group.pathIndex < Group::kAnyPath) data["pathIndex"].Fail("must be a path's index, or -1 for any");
    return group;
}

}  // namespace

std::string MapDatabase::mapName() const {
    return Format("{0}.{1}", stage, Text(Format("name_stage_{0}", stage)));
}

void Read(const Data& data, MapDatabase& map) {
    data.Field("stage", map.stage);
    // The stage must be read first, since the default name is made from it: stage 3 gives "Map_3".
    map.source = data.Get("source", TemplateName{Format("Map_{0}", map.stage)});
}

void Read(const Data& data, DataSpawnEnemy& script) {
    for (const Data& wave : data.Items()) {
        // The reference holds only until the next wave is added, which may move the earlier ones.
        std::vector<Group>& groups = script.waves.emplace_back().groups;
        for (const Data& group : wave.Items()) groups.push_back(ReadGroup(group));
        if (groups.empty()) wave.Fail("a wave needs at least one group");
    }
    if (script.waves.empty()) data.Fail("a script needs at least one wave");
}

}  // namespace hk
