/*
 * Reads one enemy entry, building the names of its picture and templates from its ID where the
 * data gives none.
 */
#include "game/foundation/catalogue/enemy_database.h"

#include "game/foundation/catalogue/reading.h"
#include "game/foundation/text/format.h"

namespace hk {

void Read(const Data& data, EnemyDatabase& enemy) {
    data.Field("enemyID", enemy.enemyID);
    data.Field("enemyName", enemy.enemyName);
    data.Field("data", enemy.data);
    data.Optional("wayType", enemy.wayType);
    data.Optional("timeSpawn", enemy.timeSpawn);
    // These three defaults contain `enemyID`, so it has to be read before them.
    enemy.avatar = data.Get("avatar", Format("cards/enemies/{0}", enemy.enemyID));
    enemy.source = data.Get("source", TemplateName{Format("Enemy_{0}", enemy.enemyID)});
    enemy.preview = data.Get("preview", TemplateName{Format("EnemyPreview_{0}", enemy.enemyID)});
}

}  // namespace hk
