/*
 * Draws a line as a chain of textured quads and keeps the points of a trail. JointsOf gives each
 * point a direction across and a distance along, and Draw cuts the stretch between two joints into
 * tiles, reading width and colour from the distance. A trail puts its newest point first, so the
 * line's end is its oldest part.
 */
#include "engine/render/line.h"

namespace hk {
namespace {

/// A point of a line, with the direction across it and its distance from the start.
struct Joint {
    Vec2 point;
    Vec2 across;
    float along;
};

std::vector<Joint> JointsOf(const std::vector<Vec2>& points, const Affine& toWorld, bool loop) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        return toWorld * points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Joint> joints;
    float along = 0;
    // A loop gets its first point again as a last joint, so three points make four joints and the
    // length includes the closing side.
    for (int i = 0; i < count + (loop ? 1 : 0); ++i) {
        // Going right and then up gives a heading halfway between, and both quads at the corner
        // share one edge across it.
        const Vec2 heading = Normalized(Normalized(at(i) - at(i - 1)) + Normalized(at(i + 1) - at(i)));
        if (i > 0) along += Distance(at(i - 1), at(i));
        joints.push_back({at(i), {-heading.y, heading.x}, along});
    }
    return joints;
}

}  // namespace

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    const std::vector<Joint> joints = JointsOf(points, worldSpace ? Affine{} : transform().matrix(), loop);
    const float length = joints.back().along;
    if (length <= 0) return;
    const Sprite& picture = sprite ? *sprite : Sprites::White();
    const auto tilesAt = [&](float along) {
        return tileLength > 0 ? along / tileLength - scroll : along / length;
    };

    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Joint& from = joints[i - 1];
        const Joint& to = joints[i];
        // From 0.5 to 2.25 the loop makes the pieces 0.5 to 1, 1 to 2 and 2 to 2.25. Its floor
        // also holds for the negative values that scroll can bring.
        const float first = tilesAt(from.along);
        const float last = tilesAt(to.along);
        // An atlas cannot wrap, so a segment is cut wherever a tile ends.
        for (int tile = static_cast<int>(std::floor(first)); static_cast<float>(tile) < last; ++tile) {
            const auto corner = [&](float u, float v) {
                const float tiles = std::clamp(static_cast<float>(tile) + u, first, last);
                const float t = InverseLerp(first, last, tiles);
                const float progress = Lerp(from.along, to.along, t) / length;
                const Vec2 across = Lerp(from.across, to.across, t) * Lerp(startWidth, endWidth, progress);
                return Vertex{Lerp(from.point, to.point, t) + across * (v - 0.5f),
                              {tiles - static_cast<float>(tile), v},
                              Lerp(startColor, endColor, progress)};
            };
            list.Add(*picture.texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, paint);
        }
    }
}

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor = kClear;
}

void TrailRenderer::Clear() {
    points.clear();
    times_.clear();
}

void TrailRenderer::LateUpdate() {
    // The oldest points are at the back. This runs before the test for rest, so the trail of a
    // resting object still shrinks.
    while (!times_.empty() && times_.back() + seconds < Time::now()) {
        points.pop_back();
        times_.pop_back();
    }
    if (!points.empty() && points.front() == position()) return;
    points.insert(points.begin(), position());
    times_.insert(times_.begin(), Time::now());
}

}  // namespace hk
