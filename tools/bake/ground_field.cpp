/*
 * Makes repeatable noise, and grids of signed distances that can be traced as SVG paths. A field
 * starts out far outside everywhere, and adding a shape keeps the smaller value at each grid
 * point, which merges the shapes. Mapping gives a new field and leaves its source alone, while
 * adding and softening change the field in place. Random values come from hashing a position or a
 * counter with a seed, so equal input gives equal pictures.
 */
#include "ground_field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace hk::ground {
namespace {

// The grid's spacing in world units. Halving it makes four times as many points to fill and trace.
constexpr float kCell = 0.06f;

uint32_t Scramble(uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    return value ^ (value >> 16);
}

float Fraction(uint32_t value) {
    // A float holds 24 bits exactly, so the low 8 are dropped; with all 32, the largest values
    // would round up to 1.
    return static_cast<float>(value >> 8) / static_cast<float>(1 << 24);
}

/// A fixed random fraction for each corner of the unit grid.
float Lattice(int x, int y, uint32_t seed) {
    return Fraction(Scramble(static_cast<uint32_t>(x) * 0x9e3779b1U ^
                             Scramble(static_cast<uint32_t>(y) + seed * 0x632be5abU)));
}

int Floor(float value) {
    // A cast alone rounds towards zero, which would put -0.5 in cell 0 instead of cell -1.
    return static_cast<int>(std::floor(value));
}

float Octave(float x, float y, uint32_t seed) {
    // The curve is flat at both ends, so neighbouring cells meet without a crease.
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const int left = Floor(x), bottom = Floor(y);
    const float u = ease(x - static_cast<float>(left)), v = ease(y - static_cast<float>(bottom));
    const auto row = [&](int at) {
        return Lattice(left, at, seed) * (1 - u) + Lattice(left + 1, at, seed) * u;
    };
    return 2 * (row(bottom) * (1 - v) + row(bottom + 1) * v) - 1;
}

bool Contains(std::span<const Point> polygon, Point point) {
    bool inside = false;
    Point a = polygon.back();
    for (const Point& b : polygon) {
        // A side counts if it crosses the ray that runs to the right of the point, and an odd
        // count means inside. Testing one end with > and the other alike counts a shared corner
        // properly and skips level sides, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

}  // namespace

float Noise(Point point, uint32_t seed) {
    // The finer octave is turned, which hides the grid of the coarser one.
    return 0.75f * Octave(point.x, point.y, seed) +
           0.35f * Octave(1.8f * point.x + 1.2f * point.y, 1.8f * point.y - 1.2f * point.x, seed + 1);
}

float Plates(Point point, uint32_t seed) {
    float nearest = Field::kFar, second = Field::kFar;
    for (int x = Floor(point.x) - 1; x <= Floor(point.x) + 1; ++x) {
        for (int y = Floor(point.y) - 1; y <= Floor(point.y) + 1; ++y) {
            const float dx = static_cast<float>(x) + 0.15f + 0.7f * Lattice(x, y, seed) - point.x;
            const float dy = static_cast<float>(y) + 0.15f + 0.7f * Lattice(x, y, seed + 1) - point.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // The second must be updated while nearest still holds the old value. With 0.5 and 0.8
            // so far, a distance of 0.3 makes the second 0.5 and then the nearest 0.3.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    // Zero on the seam between two plates and growing inwards: distances of 0.2 and 0.6 give 0.2.
    return (second - nearest) / 2;
}

uint32_t Dice::Next() {
    // The step is odd, so the state goes through all its values before it repeats.
    return Scramble(state_ += 0x9e3779b9U);
}

float Dice::Between(float low, float high) {
    return low + (high - low) * Fraction(Next());
}

// The two extra points carry the grid past the far edge: extents of 1 give 35 columns, from -1 to
// 1.04. The value count uses the sizes set before it.
Field::Field(Point extents)
    : extents_(extents),
      columns_(Floor(2 * extents.x / kCell) + 2),
      rows_(Floor(2 * extents.y / kCell) + 2),
      values_(Index(0, rows_), kFar) {}

Field::Field(Point extents, const std::function<float(Point)>& valueAt)
    : Field(Field(extents).Map([&](Point place, float) { return valueAt(place); })) {}

Point Field::Place(int column, int row) const {
    return {static_cast<float>(column) * kCell - extents_.x, static_cast<float>(row) * kCell - extents_.y};
}

void Field::AddSegment(Point from, Point to, float halfWidth) {
    // Further away than this, the distance exceeds the value that a field starts with, so those
    // points are skipped.
    const float reach = kFar + halfWidth;
    const int left = std::max(0, Floor((std::min(from.x, to.x) - reach + extents_.x) / kCell));
    const int right = std::min(columns_ - 1, Floor((std::max(from.x, to.x) + reach + extents_.x) / kCell));
    const int bottom = std::max(0, Floor((std::min(from.y, to.y) - reach + extents_.y) / kCell));
    const int top = std::min(rows_ - 1, Floor((std::max(from.y, to.y) + reach + extents_.y) / kCell));
    const Point along = to - from;
    // A segment without length would divide by zero; with this floor it becomes a disc, which
    // AddDisc relies on.
    const float squaredLength = std::max(glm::dot(along, along), 1e-6f);
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const Point offset = Place(column, row) - from;
            const float t = std::clamp(glm::dot(offset, along) / squaredLength, 0.0f, 1.0f);
            float& value = values_[Index(column, row)];
            // A point 0.5 from the middle line of a segment with half width 0.8 gets -0.3.
            value = std::min(value, glm::length(offset - along * t) - halfWidth);
        }
    }
}

void Field::AddLine(std::span<const Point> line, float halfWidth) {
    for (size_t i = 1; i < line.size(); ++i) AddSegment(line[i - 1], line[i], halfWidth);
}

void Field::AddDisc(Point centre, float radius) {
    AddSegment(centre, centre, radius);
}

void Field::AddPolygon(std::span<const Point> polygon) {
    Field border(extents_);
    border.AddLine(polygon, 0.0f);
    border.AddSegment(polygon.back(), polygon.front(), 0.0f);
    *this = border.Map([&](Point place, float distance) {
        // The border gives only the distance, so the sign comes from the inside test. The smaller
        // value then merges the polygon with what the field held.
        return std::min(At(place), Contains(polygon, place) ? -distance : distance);
    });
}

void Field::Soften(float radius) {
    // A radius of 0.2 reaches 3 points each way, so 7 are averaged, first along rows and then
    // along the columns of that result. Under one cell, nothing changes.
    const int reach = Floor(radius / kCell);
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        const std::vector<float> sharp = values_;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                float sum = 0.0f;
                for (int i = -reach; i <= reach; ++i) {
                    sum += sharp[Index(std::clamp(column + i * dx, 0, columns_ - 1),
                                       std::clamp(row + i * dy, 0, rows_ - 1))];
                }
                values_[Index(column, row)] = sum / static_cast<float>(2 * reach + 1);
            }
        }
    }
}

Field Field::Map(const std::function<float(Point, float)>& valueAt) const {
    // The result is a copy, so valueAt may read this field while the new values are written.
    Field result = *this;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            float& value = result.values_[Index(column, row)];
            value = valueAt(Place(column, row), value);
        }
    }
    return result;
}

float Field::At(Point point) const {
    // Takes the nearest grid point without blending; a place off the grid gets the value at its
    // rim.
    return values_[Index(std::clamp(Floor((point.x + extents_.x) / kCell + 0.5f), 0, columns_ - 1),
                         std::clamp(Floor((point.y + extents_.y) / kCell + 0.5f), 0, rows_ - 1))];
}

// Marching squares. Each side of a cell that the outline crosses is linked to the side by which the outline
// leaves that cell; following the links gives closed loops, since the grid's rim counts as outside.
std::string Field::Outline(float level) const {
    struct Crossing {
        Point place{};
        int next = -1;
    };
    const auto height = [&](int column, int row) {
        const bool rim = column == 0 || row == 0 || column == columns_ - 1 || row == rows_ - 1;
        return rim ? kFar : values_[Index(column, row)] - level;
    };
    constexpr std::array<int, 4> kRight{0, 1, 1, 0}, kUp{0, 0, 1, 1};
    std::vector<Crossing> crossings(2 * values_.size());
    for (int row = 0; row + 1 < rows_; ++row) {
        for (int column = 0; column + 1 < columns_; ++column) {
            const int cell = row * columns_ + column;
            // Each cell owns its bottom and left sides, numbered 2 * cell and 2 * cell + 1. Its
            // right and top sides belong to the next cells, so neighbours agree on the number and
            // their links join up.
            const std::array<int, 4> sides{2 * cell, 2 * (cell + 1) + 1, 2 * (cell + columns_), 2 * cell + 1};
            std::array<float, 4> corners{};
            for (size_t i = 0; i < 4; ++i) corners[i] = height(column + kRight[i], row + kUp[i]);
            for (size_t i = 0; i < 4; ++i) {
                const size_t j = (i + 1) % 4;
                if (corners[i] < 0 || corners[j] >= 0) continue;
                // Walks on over the inside corners to the side where the outline leaves. With only
                // the two right corners inside, it enters at the bottom and leaves at the top.
                size_t exit = j;
                while (corners[(exit + 1) % 4] < 0) exit = (exit + 1) % 4;
                const Point from = Place(column + kRight[i], row + kUp[i]);
                const Point to = Place(column + kRight[j], row + kUp[j]);
                // The crossing is placed by proportion: heights of 0.02 and -0.04 put it a third
                // of the way along.
                crossings[static_cast<size_t>(sides[i])] = {
                    from + (to - from) * (corners[i] / (corners[i] - corners[j])), sides[exit]};
            }
        }
    }

    std::string path;
    for (Crossing& start : crossings) {
        if (start.next < 0) continue;
        path += 'M';
        for (Crossing* at = &start; at->next >= 0;) {
            path += SvgPoint(at->place) + ' ';
            // Each link is cleared as it is followed, so the walk stops on returning to its start,
            // and no loop is traced twice.
            at = &crossings[static_cast<size_t>(std::exchange(at->next, -1))];
        }
        path += 'Z';
    }
    return path;
}

std::string SvgPoint(Point point) {
    // SVG's y grows downwards, so it is negated: (1.5, 2) becomes "150.0 -200.0".
    return fmt::format("{:.1f} {:.1f}", 100 * point.x, -100 * point.y);
}

}  // namespace hk::ground
