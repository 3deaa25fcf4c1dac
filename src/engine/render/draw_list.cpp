#include "engine/render/draw_list.h"

namespace hk {
namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

void DrawList::Add(const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    Add(*sprite.texture, sprite.uv, sprite.bounds, toWorld, paint);
    if (paint.fill.a > 0 && sprite.silhouetteUv.size().x > 0) {
        Add(*sprite.texture, sprite.silhouetteUv, sprite.bounds, toWorld,
            {.tint = paint.fill.WithAlpha(paint.fill.a * paint.tint.a), .additive = paint.additive});
    }
}

void DrawList::Add(const Texture& texture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                   const Paint& paint) {
    Add(texture,
        {{{toWorld * rect.min, {uv.min.x, uv.max.y}},
          {toWorld * Vec2{rect.max.x, rect.min.y}, uv.max},
          {toWorld * rect.max, {uv.max.x, uv.min.y}},
          {toWorld * Vec2{rect.min.x, rect.max.y}, uv.min}}},
        paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint,
                         float borderScale) {
    for (const auto& [area, part] : sprite.Sliced(rect, borderScale)) {
        if (area.size().x <= 0 || area.size().y <= 0) continue;
        const Rect uv{sprite.UvAt(part.At({0, 1})), sprite.UvAt(part.At({1, 0}))};
        Add(*sprite.texture, uv, area, toWorld, paint);
    }
}

void DrawList::Add(const Texture& texture, const std::array<Vertex, 4>& corners, const Paint& paint) {
    const Color shade = paint.tint * tint.WithAlpha(tint.a * alpha);
    if (shade.a <= 0) return;
    std::array<ScreenVertex, 4> quad{};
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Color color = corners[i].color * shade;
        quad[i] = {view_ * corners[i].position,
                   {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                   corners[i].uv};
        area = Union(area, {quad[i].position, quad[i].position});
    }
    if (!clips_.back().Overlaps(area)) return;
    auto& vertices = BatchFor(texture, paint, area).vertices;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

void DrawList::PushClip(const Rect& world) {
    clips_.push_back(clips_.back().Intersection(view_.Bounds(world)));
}

void DrawList::Reset(Vec2 screenSize) {
    batchCount_ = 0;
    topBatch_ = {};
    clips_ = {Rect{{0, 0}, screenSize}};
}

DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Paint& paint, const Rect& area) {
    const auto cellOf = [this](Vec2 point) {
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
    for (int row = low.y; row <= high.y; ++row)
        index = std::max<std::size_t>(index, std::ranges::max(cellsOfRow(row)));
    const Style style{&texture, paint.additive, paint.grey || grey, clips_.back()};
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
