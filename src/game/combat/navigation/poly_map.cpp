/*
 * Answers questions about walkable ground made of polygons: whether a point is on it, whether an
 * edge blocks a line, and where the nearest point just off an edge lies. The free functions hold
 * the geometry and PolyMap applies them to its list, in which the first polygon is the ground and
 * the later ones are holes. Indices wrap around, so a polygon is closed without repeating its
 * first point.
 */
#include "game/combat/navigation/poly_map.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hk {
namespace {

/// How far onto the walkable side an edge point is put, so that rounding cannot leave it on the wrong one.
constexpr float kEdgeClearance = 0.01f;

Vec2 Before(std::span<const Vec2> points, std::size_t index) {
    // Adding the size first keeps the unsigned index from wrapping below zero: index 0 of 4 gives
    // 3.
    return points[(index + points.size() - 1) % points.size()];
}

Vec2 After(std::span<const Vec2> points, std::size_t index) {
    return points[(index + 1) % points.size()];
}

Vec2 ProjectOnLine(Vec2 point, Vec2 from, Vec2 to) {
    if (from == to) return from;
    return from + (to - from) * (glm::dot(point - from, to - from) / DistanceSquared(from, to));
}

bool CrossesEdge(std::span<const Vec2> points, Vec2 a, Vec2 b) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (SegmentsCross(a, b, points[i], After(points, i))) return true;
    }
    return false;
}

}  // namespace

std::vector<Vec2> InflatePolygon(std::span<const Vec2> points, float dist) {
    std::vector<Vec2> inflated;
    inflated.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 corner = points[i];
        // At a right angle the two unit vectors add up to a diagonal such as (1, 1), so a dist of
        // 0.1 shifts both edges by 0.1. At a straight corner they cancel out and the corner stays
        // put.
        const Vec2 bisector = Normalized(Before(points, i) - corner) + Normalized(After(points, i) - corner);
        inflated.push_back(corner + bisector * (PointIsConcave(points, i) ? dist : -dist));
    }
    return inflated;
}

bool PointIsConcave(std::span<const Vec2> points, std::size_t index) {
    return Cross(points[index] - Before(points, index), After(points, index) - points[index]) > 0;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float denominator = Cross(b - a, d - c);
    // Parallel lines have no single crossing, and the divisions below would be by zero.
    // Overlapping segments count as not crossing too.
    if (denominator == 0) return false;
    const float alongAb = Cross(d - c, a - c) / denominator;
    const float alongCd = Cross(b - a, a - c) / denominator;
    return alongAb > 0 && alongAb < 1 && alongCd > 0 && alongCd < 1;
}

bool PointInsidePolygon(std::span<const Vec2> points, Vec2 point) {
    // Counts the edges that a ray towards smaller x meets; an odd number means inside. For the
    // unit square, (0.5, 0.5) meets only the edge at x = 0, while (2, 0.5) meets two.
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = After(points, i);
        // An edge owns its lower end only, so a ray through a corner counts that corner once.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        const float crossingX = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (crossingX < point.x) inside = !inside;
    }
    return inside;
}

PolyMap::PolyMap(std::vector<Polygon> masters, const std::vector<Polygon>& obstacles)
    : polygons_(std::move(masters)), masterCount_(polygons_.size()) {
    // masterCount_ was taken before the obstacles are appended, and marks where they begin.
    polygons_.insert(polygons_.end(), obstacles.begin(), obstacles.end());
}

PolyMap::PolyMap(Polygon master, const std::vector<Polygon>& obstacles)
    : PolyMap(std::vector<Polygon>{std::move(master)}, obstacles) {}

bool PolyMap::PointIsValid(Vec2 point) const {
    if (polygons_.empty()) return true;
    const auto contains = [point](const Polygon& polygon) {
        return PointInsidePolygon(polygon.points, point);
    };
    return contains(polygons_.front()) && std::ranges::none_of(allPolygons().subspan(1), contains);
}

bool PolyMap::CheckLOS(Vec2 a, Vec2 b) const {
    return std::ranges::none_of(polygons_,
                                [=](const Polygon& polygon) { return CrossesEdge(polygon.points, a, b); });
}

Vec2 PolyMap::GetCloserEdgePoint(Vec2 point) const {
    std::vector<Vec2> candidates;
    Vec2 bestCorner{0, 0};
    float bestCornerDistance = std::numeric_limits<float>::infinity();
    for (const auto& [points] : polygons_) {
        const std::vector<Vec2> inflated = InflatePolygon(points, kEdgeClearance);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 foot = ProjectOnLine(point, inflated[i], After(inflated, i));
            // The foot lies on an endless line, so it counts only if the way to it passes through
            // this very edge, between its ends.
            if (SegmentsCross(point, foot, points[i], After(points, i)) && PointIsValid(foot)) {
                candidates.push_back(foot);
            }
            const float distance = DistanceSquared(point, inflated[i]);
            if (distance < bestCornerDistance && PointIsValid(inflated[i])) {
                bestCornerDistance = distance;
                bestCorner = inflated[i];
            }
        }
    }
    // The corner is added without a test, so the list is never empty, as std::ranges::min
    // requires.
    candidates.push_back(bestCorner);
    return std::ranges::min(candidates, {},
                            [point](Vec2 candidate) { return DistanceSquared(point, candidate); });
}

}  // namespace hk
