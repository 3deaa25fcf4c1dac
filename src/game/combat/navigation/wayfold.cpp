/*
 * Turns colliders into a walkable map with a graph of corners and answers path requests on it. The
 * outline is shrunk and the obstacles are grown into a PolyMap; corners that paths can bend around
 * become nodes, and nodes that see each other are linked. LateUpdate rebuilds all this when
 * obstacles have changed. For a request that has no clear straight line, the start and end join
 * the nodes for one search and are removed before the callback hears the result.
 */
#include "game/combat/navigation/wayfold.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "game/combat/navigation/wayfold_obstacle.h"

namespace hk {
namespace {

constexpr float kLeastOutlineClearance = 0.01f;
/// Nodes stand this far off their corners, so that neighbours see each other along an edge.
constexpr float kNodeClearance = 0.05f;

/// The line between the nodes on either side of a symmetric obstacle runs exactly through two of its corners,
/// and so crosses no edge. One a hair's breadth beside it does.
bool CanWalk(const PolyMap& map, Vec2 from, Vec2 to) {
    constexpr float kHair = 1e-4f;

    const Vec2 aside = Rotated(Normalized(to - from), 90) * kHair;
    return map.CheckLOS(from, to) && map.CheckLOS(from + aside, to + aside);
}

}  // namespace

Wayfold2D* Wayfold2D::current() {
    if (!current_ && World::Exists()) current_ = World::Current().scene().GetInChildren<Wayfold2D>();
    return current_;
}

void Wayfold2D::Awake() {
    if (!current_) current_ = this;
    for (auto* obstacle : World::Current().scene().GetAllInChildren<WayfoldObstacle>()) {
        if (obstacle->enabled() && obstacle->object().activeInHierarchy()) MonitorObstacle(*obstacle, true);
    }
    // The additions above have raised the flag, but GenerateMap below reads the same obstacles, so
    // the first check need not build the map again.
    regenerateFlag_ = false;
    WayfoldObstacle::OnObstacleStateChange.Add(*this, &Wayfold2D::MonitorObstacle);

    if (!masterCollider()) return;
    object().ForEach<Collider>([](Collider& outline) { outline.SetEnabled(false); });
    GenerateMap();
}

void Wayfold2D::LateUpdate() {
    // The interval is tested first, so the remainder is not taken by zero.
    if (useCustomMap_ || autoRegenerateInterval < 1 || Time::frame() % autoRegenerateInterval != 0) return;
    for (WayfoldObstacle* obstacle : navObstacles_) {
        if (obstacle && obstacle->TakeMoved()) regenerateFlag_ = true;
    }
    if (std::exchange(regenerateFlag_, false)) GenerateMap(false);
}

void Wayfold2D::MonitorObstacle(WayfoldObstacle& obstacle, bool active) {
    if (!obstacle.object().IsIn(obstaclesMask)) return;
    if (active) {
        AddObstacle(obstacle);
    } else {
        RemoveObstacle(obstacle);
    }
}

void Wayfold2D::AddObstacle(WayfoldObstacle& obstacle) {
    if (std::ranges::count(navObstacles_, &obstacle, &Ref<WayfoldObstacle>::get) > 0) return;
    navObstacles_.emplace_back(obstacle);
    regenerateFlag_ = true;
}

void Wayfold2D::RemoveObstacle(WayfoldObstacle& obstacle) {
    if (std::erase(navObstacles_, &obstacle) > 0) regenerateFlag_ = true;
}

Collider* Wayfold2D::masterCollider() const {
    return Get<Collider>();
}

void Wayfold2D::GenerateMap(bool generateMaster) {
    SetMap(CreatePolyMap(generateMaster));
}

PolyMap Wayfold2D::CreatePolyMap(bool generateMaster) const {
    // Polygons that came from MasterPolygons are already in world space and shrunk, so they are
    // copied as they are; inflating them again would shrink them twice.
    const auto kept = map_.masterPolygons();
    return {generateMaster ? MasterPolygons() : std::vector(kept.begin(), kept.end()), ObstaclePolygons()};
}

void Wayfold2D::SetCustomMap(PolyMap map) {
    // This stops the checks in LateUpdate, but a direct call of GenerateMap still replaces the
    // custom map.
    useCustomMap_ = true;
    SetMap(std::move(map));
}

std::vector<Polygon> Wayfold2D::MasterPolygons() const {
    std::vector<Polygon> polygons;
    for (const Collider* collider : object().GetAll<Collider>()) {
        std::vector<Vec2> points = TransformPoints(OutlineOf(*collider), transform());
        if (points.empty()) continue;
        // Counter-clockwise, the outline shrinks by the clearance that the obstacles grow by.
        std::ranges::reverse(points);
        polygons.push_back({InflatePolygon(points, std::max(kLeastOutlineClearance, radiusOffset))});
    }
    return polygons;
}

std::vector<Polygon> Wayfold2D::ObstaclePolygons() const {
    std::vector<Polygon> polygons;
    for (const WayfoldObstacle* obstacle : navObstacles_) {
        const std::vector<Vec2> points = obstacle ? obstacle->points() : std::vector<Vec2>{};
        if (points.empty()) continue;
        const float clearance = radiusOffset + obstacle->extraOffset;
        // A negative distance grows a counter-clockwise outline as a positive one grows a
        // clockwise one. Inflation comes before the transform, so the clearance is in the
        // obstacle's own units.
        auto inflated = InflatePolygon(points, obstacle->invertPolygon ? -clearance : clearance);
        polygons.push_back({TransformPoints(std::move(inflated), obstacle->transform())});
    }
    return polygons;
}

void Wayfold2D::SetMap(PolyMap map) {
    map_ = std::move(map);
    // Links are indices into nodes_, so the nodes are made first and both are rebuilt together.
    CreateNodes();
    LinkNodes();
}

void Wayfold2D::CreateNodes() {
    nodes_.clear();
    for (const Polygon& polygon : map_.allPolygons()) {
        const std::vector<Vec2> corners = InflatePolygon(polygon.points, kNodeClearance);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // A shortest way bends only where a corner juts into the ground. A clockwise square
            // obstacle can offer all four corners; a counter-clockwise square outline turns left
            // everywhere and offers none.
            if (!PointIsConcave(corners, i) && PointIsValid(corners[i])) nodes_.emplace_back(corners[i]);
        }
    }
}

void Wayfold2D::LinkNodes() {
    for (std::size_t a = 0; a < nodes_.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            if (!CanWalk(map_, nodes_[a].pos, nodes_[b].pos)) continue;
            nodes_[a].links.push_back(b);
            nodes_[b].links.push_back(a);
        }
    }
}

void Wayfold2D::FindPath(Vec2 start, Vec2 end, PathCallback callback) {
    if (CheckLOS(start, end)) {
        callback({start, end});
        return;
    }
    pathRequests_.push({start, end, std::move(callback)});
    TryNextFindPath();
}

void Wayfold2D::TryNextFindPath() {
    if (isProcessingPath_ || pathRequests_.empty()) return;
    isProcessingPath_ = true;
    currentRequest_ = std::move(pathRequests_.front());
    pathRequests_.pop();

    // With 8 corners the start becomes node 8 and the end node 9. References into nodes_ are taken
    // only after both are added, since growing the vector can move its elements.
    const std::size_t startIndex = nodes_.size();
    LinkStart(NearestWalkable(currentRequest_.start));
    LinkEnd(currentRequest_.end);
    AStar::CalculatePath(nodes_[startIndex], nodes_.back(), nodes_,
                         [this](const std::vector<Vec2>& path) { RequestDone(path); });
}

void Wayfold2D::LinkStart(Vec2 start) {
    PathNode node(start);
    // These links lead one way, from the new node to the older ones; the search never has to
    // return to the start.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (CheckLOS(start, nodes_[i].pos)) node.links.push_back(i);
    }
    nodes_.push_back(std::move(node));
}

void Wayfold2D::LinkEnd(Vec2 end) {
    // The same, and the search must also be able to come back along each link.
    LinkStart(end);
    for (const std::size_t link : nodes_.back().links) nodes_[link].links.push_back(nodes_.size() - 1);
}

void Wayfold2D::RequestDone(const std::vector<Vec2>& path) {
    // LinkEnd put its link last in each list, so popping one undoes it. This needs the end still
    // in nodes_, and so comes before the erase.
    for (const std::size_t link : nodes_.back().links) nodes_[link].links.pop_back();
    nodes_.erase(nodes_.end() - 2, nodes_.end());
    // The callback may call FindPath again, so the nodes and the flag are restored before it runs.
    isProcessingPath_ = false;
    Call(std::move(currentRequest_.callback), path);
    TryNextFindPath();
}

std::vector<Vec2> TransformPoints(std::vector<Vec2> points, const Transform& transform) {
    for (Vec2& point : points) point = transform.ToWorld(point);
    return points;
}

Wayfold2D& AddNavigation(Object& parent, const std::vector<Vec2>& outline,
                         const std::vector<std::vector<Vec2>>& obstacles) {
    const auto build = [&](Object& root) {
        // Awake takes its outline from a collider on the same object, so the collider is added
        // before the map.
        root.Add<PolygonCollider>(outline);
        root.Add<Wayfold2D>();
        for (const auto& points : obstacles) {
            Object& obstacle = root.AddChild("Obstacle");
            obstacle.Add<PolygonCollider>(points).SetEnabled(false);
            obstacle.Add<WayfoldObstacle>();
        }
    };
    return parent.AddChild("Wayfold2D", build).Require<Wayfold2D>();
}

}  // namespace hk
