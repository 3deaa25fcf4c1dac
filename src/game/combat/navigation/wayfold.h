#pragma once

#include <queue>
#include <vector>

#include "engine/scene/object.h"
#include "game/combat/navigation/a_star.h"
#include "game/combat/navigation/poly_map.h"

namespace hk {

class Collider;
class WayfoldObstacle;

/// Where allies may walk, and the ways from one place to another. The box or clockwise polygon collider on
/// its object is the outline (any further one is a hole), and the scene's `WayfoldObstacle`s are cut out of
/// it.
class Wayfold2D final : public Component {
public:
    /// The scene's map, or none.
    static Wayfold2D* current();

    LayerMask obstaclesMask = kAllLayers;
    /// Every so many frames it looks for obstacles that have come, gone or moved; never, below 1.
    int autoRegenerateInterval = 60;
    /// The clearance kept from the outline and from every obstacle.
    float radiusOffset = 0.1f;

    /// Without `generateMaster` the outline stays as it was and only the obstacles are read again.
    void GenerateMap(bool generateMaster = true);
    /// Uses these polygons from now on, and no longer follows the obstacles.
    void SetCustomMap(PolyMap map);
    /// These two take effect at the next check.
    void AddObstacle(WayfoldObstacle& obstacle);
    void RemoveObstacle(WayfoldObstacle& obstacle);

    bool PointIsValid(Vec2 point) const { return map_.PointIsValid(point); }
    bool CheckLOS(Vec2 a, Vec2 b) const { return map_.CheckLOS(a, b); }
    Vec2 GetCloserEdgePoint(Vec2 point) const { return map_.GetCloserEdgePoint(point); }
    /// `point` itself if it is walkable, or else the closer edge point.
    Vec2 NearestWalkable(Vec2 point) const { return PointIsValid(point) ? point : GetCloserEdgePoint(point); }

    /// Answers before it returns. A start that is not walkable is moved to the closer edge point, unless it
    /// sees the end; the end is taken as it is.
    void FindPath(Vec2 start, Vec2 end, PathCallback callback);

    /// The outline, or none.
    Collider* masterCollider() const;
    const PolyMap& map() const { return map_; }
    int nodesCount() const { return static_cast<int>(nodes_.size()); }
    bool pendingRequest() const { return isProcessingPath_; }

private:
    struct PathRequest {
        Vec2 start;
        Vec2 end;
        PathCallback callback;
    };

    void Awake() override;
    void LateUpdate() override;
    void MonitorObstacle(WayfoldObstacle& obstacle, bool active);

    PolyMap CreatePolyMap(bool generateMaster) const;
    std::vector<Polygon> MasterPolygons() const;
    std::vector<Polygon> ObstaclePolygons() const;
    void SetMap(PolyMap map);
    void CreateNodes();
    void LinkNodes();

    void TryNextFindPath();
    void LinkStart(Vec2 start);
    void LinkEnd(Vec2 end);
    void RequestDone(const std::vector<Vec2>& path);

    static inline Ref<Wayfold2D> current_;

    PolyMap map_;
    std::vector<Ref<WayfoldObstacle>> navObstacles_;
    /// The corners and, while a request is being solved, its start and its end.
    std::vector<PathNode> nodes_;
    std::queue<PathRequest> pathRequests_;
    PathRequest currentRequest_{};
    bool isProcessingPath_ = false;
    bool regenerateFlag_ = false;
    bool useCustomMap_ = false;
};

/// Takes points from the transform's space to the world's.
std::vector<Vec2> TransformPoints(std::vector<Vec2> points, const Transform& transform);

/// Gives `parent` a child that carries the scene's map. All the polygons are clockwise.
Wayfold2D& AddNavigation(Object& parent, const std::vector<Vec2>& outline,
                         const std::vector<std::vector<Vec2>>& obstacles = {});

}  // namespace hk
