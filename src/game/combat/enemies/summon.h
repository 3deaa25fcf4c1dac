#pragma once

#include "game/battle/map/map.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// A place on one lane of a path.
struct LaneSpot {
    const PathLanes* path = nullptr;
    /// Counted round the path's lanes, so any number will do.
    int lane = 0;
    float distance = 0;

    /// Where `enemy` is now.
    static LaneSpot Of(const Object& enemy);

    int laneIndex() const { return lane % static_cast<int>(path->size()); }
    Vec2 point() const;
};

/// Brings a new enemy into the battle at `position`, from where it walks to `spot` and on along the lane.
Object& SummonEnemy(EnemyID id, Vec2 position, const LaneSpot& spot);
/// The same, for an enemy that climbs out of `parent` and so faces as it does.
Object& SummonChild(EnemyID id, const Object& parent, Vec2 position, const LaneSpot& spot);
/// Begins the life of an enemy that has been created and placed.
void BeginWalk(Object& enemy, const LaneSpot& spot);

}  // namespace hk
