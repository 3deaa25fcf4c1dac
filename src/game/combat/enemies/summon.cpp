/*
 * Puts new enemies on a lane in the middle of a battle. SummonChild builds on SummonEnemy, which
 * creates, places and then calls BeginWalk; code that needs a delay can do the first two steps
 * itself and call BeginWalk later.
 */
#include "game/combat/enemies/summon.h"

#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/enemies/enemy_motor.h"
#include "game/foundation/util/game_extension.h"

namespace hk {

LaneSpot LaneSpot::Of(const Object& enemy) {
    const auto& motor = enemy.Require<Enemy_Motor>();
    return {&motor.path(), motor.laneIndex(), motor.distanceCurrent()};
}

Vec2 LaneSpot::point() const {
    return GameExtension::GetPositionAtDistance((*path)[laneIndex()], distance);
}

Object& SummonEnemy(EnemyID id, Vec2 position, const LaneSpot& spot) {
    Object& enemy = GamePlay_SpawnEnemies::Instance->CreateEnemy(id);
    enemy.transform().SetPosition(position);
    BeginWalk(enemy, spot);
    return enemy;
}

Object& SummonChild(EnemyID id, const Object& parent, Vec2 position, const LaneSpot& spot) {
    Object& child = SummonEnemy(id, position, spot);
    // Comes after BeginWalk, so the parent's facing has the last word.
    child.Require<Body>().TurnLike(parent.Require<Body>());
    return child;
}

void BeginWalk(Object& enemy, const LaneSpot& spot) {
    // Initialised first, so that InitObject cannot overwrite the path set next.
    enemy.Require<ObjectInit>().InitObject();
    enemy.Require<Enemy_Motor>().SetPath(*spot.path, spot.laneIndex(), spot.distance);
}

}  // namespace hk
