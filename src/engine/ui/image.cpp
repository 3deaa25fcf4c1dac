/*
 * Draws a sprite in a rectangle: stretched with its borders kept, fitted, covering or tiled, and
 * if wanted partly filled or with a band of light passing over. The plain stretched case goes
 * straight to the draw list. The others build a painter, which turns the mode into cells, each an
 * area with its part of the sprite. Fills and the shine are then only sets of half planes that the
 * painter cuts those cells with, so they work alike in all modes.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace hk {
namespace {

constexpr float kShineSlant = -20;
constexpr float kShineWidth = 0.22f;
constexpr float kShineStrength = 0.45f;

using Cell = Sprite::Cell;

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// The whole sprite laid over `place`, cut to `rect`.
Cell CutCell(const Rect& place, const Rect& rect) {
    const Rect area = place.Intersection(rect);
    // The part is the cut area as fractions of the whole: a place from 0 to 100 cut to 25 to 75
    // shows 0.25 to 0.75 of the sprite.
    return {area, {(area.min - place.min) / place.size(), (area.max - place.min) / place.size()}};
}

std::vector<Cell> TileCells(Vec2 tile, Vec2 offset, const Rect& rect) {
    // Starts up to one tile outside the lower left corner, so no gap opens there. Only the
    // fraction counts: an offset of 1.25 acts as 0.25, and -0.25 as 0.75.
    const Vec2 start = rect.min - glm::fract(offset) * tile;
    std::vector<Cell> cells;
    for (Vec2 min = start; min.y < rect.max.y; min.y += tile.y)
        for (min.x = start.x; min.x < rect.max.x; min.x += tile.x)
            cells.push_back(CutCell({min, min + tile}, rect));
    return cells;
}

// Walks the edges, keeps corners on the wanted side and adds a point where an edge crosses the
// line. A polygon wholly outside comes back empty, and an empty one stays empty.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, const HalfPlane& side) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - side.point, side.normal);
        const float toDepth = glm::dot(to - side.point, side.normal);
        if (fromDepth >= 0) kept.push_back(from);
        // Depths of 3 and -1 put the crossing at 3 / 4 of the edge. A corner exactly on the line
        // has depth 0 and is not added twice.
        if (fromDepth * toDepth < 0) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Draws an image's cells, or only what lies inside a convex mask.
class CellPainter {
public:
    CellPainter(const Image& image, const Sprite& sprite, DrawList& list, const Affine& toWorld)
        : sprite_(sprite), list_(list), toWorld_(toWorld), area_(image.rectTransform().rect()) {
        const Vec2 ratio = area_.size() / sprite.size();
        const auto scaled = [&](float scale) { return Rect::Around(area_.center(), sprite.size() * scale); };
        switch (image.mode) {
            case Image::Mode::Stretch:
                std::ranges::copy(sprite.Sliced(area_, image.borderScale), std::back_inserter(cells_));
                break;
            // Narrows `area_` to the picture as well, so fills and the shine run over what is seen
            // and not over the empty margins. A 50 by 50 sprite in 200 by 100 is drawn 100 by 100
            // here; `Cover` makes it 200 by 200 and cuts it.
            case Image::Mode::Fit: cells_ = {Cell{area_ = scaled(std::min(ratio.x, ratio.y))}}; break;
            case Image::Mode::Cover: cells_ = {CutCell(scaled(std::max(ratio.x, ratio.y)), area_)}; break;
            case Image::Mode::Tile:
                // The lower limit of 1 keeps the loops of `TileCells` moving, which a tile of size
                // 0 would never end.
                cells_ =
                    TileCells(glm::max(sprite.size() * image.borderScale, Vec2(1)), image.tileOffset, area_);
                break;
        }
    }

    const Rect& area() const { return area_; }

    void Draw(const Paint& paint, std::initializer_list<HalfPlane> mask = {}) const {
        for (const Cell& cell : cells_) {
            const Rect& box = cell.area;
            if (box.size().x <= 0 || box.size().y <= 0) continue;
            std::vector<Vec2> polygon{box.min, box.At({1, 0}), box.max, box.At({0, 1})};
            for (const HalfPlane& side : mask) polygon = Cut(polygon, side);

            const auto corner = [&](std::size_t index) {
                // An index past the end repeats the last corner, so a leftover triangle becomes a
                // quad with two equal corners.
                const Vec2 point = polygon[std::min(index, polygon.size() - 1)];
                return Vertex{toWorld_ * point, cell.part.At((point - box.min) / box.size())};
            };
            // Fans out from corner 0, two triangles to a quad: five corners give 0 1 2 3 and 0 3 4
            // 4. Fewer than three corners draw nothing.
            for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
                list_.Add(*sprite_.texture, {corner(0), corner(i), corner(i + 1), corner(i + 2)}, paint);
            }
        }
    }

private:
    const Sprite& sprite_;
    DrawList& list_;
    Affine toWorld_;
    Rect area_;
    std::vector<Cell> cells_;
};

/// `turn` is 1 counter-clockwise and -1 clockwise. A mask has to be convex, so each half is drawn by itself.
void DrawSector(const CellPainter& painter, const Paint& paint, float amount, float turn) {
    const Vec2 middle = painter.area().center();
    const HalfPlane firstHalf{middle, {-turn, 0}};
    // The fill starts at the top, and this normal points back from the moving hand into the filled
    // side. At a quarter it is 90 degrees, straight up, which leaves the upper quarter of the
    // first half.
    const HalfPlane behindHand{middle, DirectionOf(90 + turn * (360 * amount - 90))};
    if (amount <= 0.5f) return painter.Draw(paint, {firstHalf, behindHand});
    painter.Draw(paint, {firstHalf});
    painter.Draw(paint, {{middle, {turn, 0}}, behindHand});
}

void DrawFilled(const CellPainter& painter, const Paint& paint, Image::Fill fill, float amount) {
    // One point serves both axes, as a half plane looks only along its normal. At 0.3, `FromLeft`
    // keeps what is left of 30% and `FromRight` what is right of 70%.
    const Vec2 rising = painter.area().At(Vec2(amount));
    const Vec2 falling = painter.area().At(Vec2(1 - amount));
    switch (fill) {
        case Image::Fill::FromLeft: return painter.Draw(paint, {{rising, {-1, 0}}});
        case Image::Fill::FromRight: return painter.Draw(paint, {{falling, {1, 0}}});
        case Image::Fill::FromBottom: return painter.Draw(paint, {{rising, {0, -1}}});
        case Image::Fill::FromTop: return painter.Draw(paint, {{falling, {0, 1}}});
        case Image::Fill::Clockwise: return DrawSector(painter, paint, amount, -1);
        case Image::Fill::CounterClockwise: return DrawSector(painter, paint, amount, 1);
    }
}

void DrawShine(const CellPainter& painter, float progress, float alpha) {
    const Vec2 heading = DirectionOf(kShineSlant);
    // The length of the area measured along the heading.
    const float span = glm::dot(painter.area().size(), glm::abs(heading));
    const float width = span * kShineWidth;
    // The band trails its front by `width`. For a span of 100 and a width of 22 the front runs
    // from -50 to 72, so the band starts and ends just outside the area.
    const Vec2 front = painter.area().center() + heading * Lerp(-span / 2, span / 2 + width, progress);
    painter.Draw({.tint = kWhite.WithAlpha(alpha * kShineStrength), .additive = true},
                 {{front, -heading}, {front - heading * width, heading}});
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) rectTransform().SetSize(sprite->size());
}

void Image::Draw(DrawList& list) {
    const Affine toWorld = ArtToWorld(list);
    const Rect rect = rectTransform().rect();
    // An empty rectangle must not get further, since the painter's cells divide by sizes.
    if (color.a <= 0 || fillAmount <= 0 || rect.size().x <= 0 || rect.size().y <= 0) return;
    if (!list.IsVisible(toWorld.Bounds(rect))) return;

    const Sprite& shown = sprite ? *sprite : Sprites::White();
    // Brightness is for the colours alone, so the image's own alpha is put back after multiplying.
    const Paint paint{.tint = (color * brightness).WithAlpha(color.a), .additive = additive, .grey = grey};
    const bool shines = shine > 0 && shine < 1;
    // The usual case needs no cutting. A shine resting at 0 or 1 takes this path too.
    if (mode == Mode::Stretch && fillAmount >= 1 && !shines) {
        return list.AddSliced(shown, rect, toWorld, paint, borderScale);
    }

    const CellPainter painter(*this, shown, list, toWorld);
    // A partly filled image returns here and shows no shine.
    if (fillAmount < 1) return DrawFilled(painter, paint, fill, fillAmount);
    painter.Draw(paint);
    if (shines) DrawShine(painter, shine, color.a);
}

}  // namespace hk
