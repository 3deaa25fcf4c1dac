#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace hk::ground {

using Point = glm::vec2;

/// Smooth noise between about -1 and 1, with features about one unit across.
float Noise(Point point, uint32_t seed);

/// The distance to the nearest crack of a pattern of irregular plates about one unit across.
float Plates(Point point, uint32_t seed);

/// Random numbers that are the same with every standard library.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}

    float Between(float low, float high);

    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[Next() % choices.size()];
    }

private:
    uint32_t Next();

    uint32_t state_;
};

/// A number for every place of the map, kept on a fine grid. Most fields are signed distances to a shape,
/// negative inside it: shapes are grown, roughened, joined and cut by plain arithmetic on those, and only
/// turned into outlines when they are drawn.
class Field {
public:
    /// Distances are exact up to this; anything farther reads as this.
    static constexpr float kFar = 3.0f;

    /// An empty shape within the given half width and height.
    explicit Field(Point extents);
    Field(Point extents, const std::function<float(Point)>& valueAt);

    /// Adds the band of the given half width around a line to the shape.
    void AddLine(std::span<const Point> line, float halfWidth);
    void AddPolygon(std::span<const Point> polygon);
    void AddDisc(Point centre, float radius);

    /// Rounds the shape's corners, the inner ones too.
    void Soften(float radius);

    /// A field made from this one's value at each place.
    Field Map(const std::function<float(Point, float)>& valueAt) const;

    /// The value at the nearest place of the grid.
    float At(Point point) const;

    /// SVG path data that enclose every place whose value is below `level`.
    std::string Outline(float level) const;

private:
    size_t Index(int column, int row) const { return static_cast<size_t>(row) * columns_ + column; }
    Point Place(int column, int row) const;
    void AddSegment(Point from, Point to, float halfWidth);

    Point extents_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

/// A world position as the "x y" of the picture.
std::string SvgPoint(Point point);

}  // namespace hk::ground
