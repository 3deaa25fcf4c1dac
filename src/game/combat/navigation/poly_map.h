#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace hk {

/// A closed outline in world space: the last point connects to the first.
struct Polygon {
    std::vector<Vec2> points;
};

/// Moves every corner along its bisector. With y up, a positive `dist` grows a clockwise polygon and shrinks
/// a counter-clockwise one; the sharper a corner, the farther it moves.
std::vector<Vec2> InflatePolygon(std::span<const Vec2> points, float dist);

/// Whether the outline turns left at `index`. A straight corner is not concave.
bool PointIsConcave(std::span<const Vec2> points, std::size_t index);

/// Whether ab and cd cross strictly inside both: touching, or passing through an end, is no crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

bool PointInsidePolygon(std::span<const Vec2> points, Vec2 point);

/// The walkable ground: the inside of the first polygon, less every later one. Without polygons all of the
/// plane is walkable.
class PolyMap {
public:
    PolyMap() = default;
    PolyMap(std::vector<Polygon> masters, const std::vector<Polygon>& obstacles);
    PolyMap(Polygon master, const std::vector<Polygon>& obstacles);

    std::span<const Polygon> allPolygons() const { return polygons_; }
    std::span<const Polygon> masterPolygons() const { return allPolygons().first(masterCount_); }
    std::span<const Polygon> obstaclePolygons() const { return allPolygons().subspan(masterCount_); }

    bool PointIsValid(Vec2 point) const;
    /// Whether no edge lies between the two points. A segment wholly inside an obstacle is clear.
    bool CheckLOS(Vec2 a, Vec2 b) const;
    /// The walkable point just off an edge or a corner that is nearest to `point`.
    Vec2 GetCloserEdgePoint(Vec2 point) const;

private:
    std::vector<Polygon> polygons_;
    std::size_t masterCount_ = 0;
};

}  // namespace hk
