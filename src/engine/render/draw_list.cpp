/*
 * Turns pictures on world rectangles or quads into screen vertices and gathers them in batches.
 * The public calls end in AddQuad, which colours and culls a quad, asks the atlas for its place
 * and appends it to the batch that BatchFor picks. Reset must come first in a frame, because it
 * sets the screen clip that both the culling and the batch grid measure by.
 */
#include "engine/render/draw_list.h"

namespace hk {
namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

/// Screen pixels to a pixel of the picture, along the edge that stretches it most.
float DrawnScale(const Texture& texture, const std::array<Vertex, 4>& corners,
                 const std::array<Vec2, 4>& points) {
    // A 100-pixel edge drawn over 50 screen pixels gives 0.5. The repeated corner of a triangle
    // makes an edge of no length, which is passed over.
    float scale = 0;
    const Vec2 pictureSize(texture.width(), texture.height());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t next = (i + 1) % points.size();
        const float length = glm::length((corners[next].part - corners[i].part) * pictureSize);
        if (length > 0) scale = std::max(scale, glm::distance(points[next], points[i]) / length);
    }
    return scale;
}

}  // namespace

void DrawList::Add(const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    Add(*sprite.texture, sprite.bounds, toWorld, paint);
}

void DrawList::Add(const Texture& texture, const Rect& rect, const Affine& toWorld, const Paint& paint,
                   const Rect& part) {
    const auto corner = [&](Vec2 at) { return Vertex{toWorld * rect.At(at), part.At(at)}; };
    Add(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint,
                         float borderScale) {
    for (const auto& [area, part] : sprite.Sliced(rect, borderScale)) {
        if (area.size().x > 0 && area.size().y > 0) Add(*sprite.texture, area, toWorld, paint, part);
    }
}

void DrawList::Add(const Texture& texture, const std::array<Vertex, 4>& corners, const Paint& paint) {
    AddQuad(texture, paint.grey || grey ? Shade::grey : Shade::plain, corners, paint.tint, paint.additive);
    if (paint.fill.a > 0) {
        // The same quad again, over the picture and fading with it: fill alpha 0.5 under tint
        // alpha 0.5 gives 0.25.
        AddQuad(texture, Shade::silhouette, corners, paint.fill.WithAlpha(paint.fill.a * paint.tint.a),
                paint.additive);
    }
}

void DrawList::AddQuad(const Texture& texture, Shade shade, const std::array<Vertex, 4>& corners, Color color,
                       bool additive) {
    color = color * tint.WithAlpha(tint.a * alpha);
    // Leaving here, or at the clip test below, keeps unseen quads from asking the atlas for a
    // place.
    if (color.a <= 0) return;
    std::array<Vec2, 4> points;
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = view_ * corners[i].position;
        area = {glm::min(area.min, points[i]), glm::max(area.max, points[i])};
    }
    if (!clips_.back().Overlaps(area)) return;

    const float scale = Atlas::HasPageOfItsOwn(texture) ? DrawnScale(texture, corners, points) : 1;
    const Atlas::Place place = atlas_.PlaceOf(texture, shade, scale);
    auto& vertices = BatchFor({place.page, additive, clips_.back()}, area).vertices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [r, g, b, a] = corners[i].color * color;
        // The part counts up from the picture's bottom and the atlas place down from its top,
        // hence the flip.
        vertices.push_back({points[i],
                            {Byte(r), Byte(g), Byte(b), Byte(a)},
                            place.uv.At({corners[i].part.x, 1 - corners[i].part.y})});
    }
}

void DrawList::PushClip(const Rect& world) {
    // Kept in screen pixels by the view of this moment, so a later SetView does not move it.
    clips_.push_back(clips_.back().Intersection(view_.Bounds(world)));
}

void DrawList::Reset(Vec2 screenSize) {
    batchCount_ = 0;
    topBatch_ = {};
    atlas_.NextFrame();
    clips_ = {Rect{{0, 0}, screenSize}};
}

DrawList::Batch& DrawList::BatchFor(const Style& style, const Rect& area) {
    const auto cellOf = [this](Vec2 point) {
        // On a 1080 by 1920 screen a cell is 20 pixels square, so x 50 falls in column 2. What
        // reaches past the screen counts in the edge cells.
        return glm::ivec2(glm::clamp(point / clips_.front().max * Vec2(kColumns, kRows), Vec2(0),
                                     Vec2(kColumns - 1, kRows - 1)));
    };
    const glm::ivec2 low = cellOf(area.min);
    const glm::ivec2 high = cellOf(area.max);
    const auto cellsOfRow = [&](int row) {
        return std::span(topBatch_[row]).subspan(low.x, high.x - low.x + 1);
    };

    // A quad joins the earliest fitting batch that is not drawn before anything it covers.
    std::size_t index = 0;
    // If the cells hold 2 and 5, the search starts at 5: joining batch 3 would put the quad under
    // what batch 5 drew there.
    for (int row = low.y; row <= high.y; ++row)
        index = std::max<std::size_t>(index, std::ranges::max(cellsOfRow(row)));
    while (index < batchCount_ && batches_[index].style != style) ++index;
    for (int row = low.y; row <= high.y; ++row)
        std::ranges::fill(cellsOfRow(row), static_cast<std::uint16_t>(index));

    if (index == batchCount_) {
        if (++batchCount_ > batches_.size()) batches_.emplace_back();
        batches_[index].style = style;
        batches_[index].vertices.clear();
    }
    return batches_[index];
}

}  // namespace hk
