#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace hk {

/// How something is coloured as it is drawn.
struct Paint {
    Color tint{};
    /// Adds light instead of covering.
    bool additive = false;
    bool grey = false;
    /// Mixed over the picture by its alpha: a hit flash, a frozen look.
    Color fill = kClear;
};

struct Vertex {
    Vec2 position;
    /// In fractions of the picture, from its bottom left.
    Vec2 part;
    Color color{};
};

/// One frame's triangles in drawing order, merged into as few batches as their order allows.
/// Renderers give world positions; what is kept is in screen pixels, y up.
class DrawList {
public:
    struct ScreenVertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    /// What quads must share to be drawn together.
    struct Style {
        /// Of the atlas.
        int page = 0;
        bool additive = false;
        Rect clip;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::vector<ScreenVertex> vertices;  // four to a quad
    };

    /// Draws the sprite around its pivot; `toWorld` takes art units to the world.
    void Add(const Sprite& sprite, const Affine& toWorld, const Paint& paint = {});
    /// Fills `rect` with a part of a picture, given in fractions from its bottom left.
    void Add(const Texture& texture, const Rect& rect, const Affine& toWorld, const Paint& paint = {},
             const Rect& part = {{0, 0}, {1, 1}});
    /// Stretches the sprite over `rect`, keeping its nine-slice borders; they shrink if `rect` is too small.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint = {},
                   float borderScale = 1);
    /// Any convex quad, corners in order around it, in world space. Repeat a corner for a triangle.
    void Add(const Texture& texture, const std::array<Vertex, 4>& corners, const Paint& paint = {});

    /// Multiplies the opacity of everything added from now on; a group sets it and puts it back.
    float alpha = 1;
    /// Multiplies the colour of everything added from now on.
    Color tint;
    /// Draws everything added from now on in grey.
    bool grey = false;
    /// World units (or interface units, under a canvas) to an art unit. A canvas sets it to 1.
    float artScale = 1 / kArtUnitsPerWorldUnit;

    /// Confines drawing to a rectangle of the world, within the clips already pushed.
    void PushClip(const Rect& world);
    void PopClip() { clips_.pop_back(); }
    /// Whether anything inside this rectangle of the world could be seen.
    bool IsVisible(const Rect& world) const { return clips_.back().Overlaps(view_.Bounds(world)); }

    /// From the world to screen pixels.
    const Affine& view() const { return view_; }
    void SetView(const Affine& view) { view_ = view; }

    /// Empties the list for a new frame.
    void Reset(Vec2 screenSize);
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }
    Atlas& atlas() { return atlas_; }

private:
    static constexpr int kColumns = 54;
    static constexpr int kRows = 96;

    Batch& BatchFor(const Style& style, const Rect& area);
    void AddQuad(const Texture& texture, Shade shade, const std::array<Vertex, 4>& corners, Color color,
                 bool additive);

    Atlas atlas_;
    Affine view_;
    std::vector<Rect> clips_{Rect{}};
    /// Kept beyond `batchCount_` so that their storage is reused.
    std::vector<Batch> batches_;
    /// For each cell of a grid over the screen, the last batch that draws in it.
    std::array<std::array<std::uint16_t, kColumns>, kRows> topBatch_{};
    std::size_t batchCount_ = 0;
};

}  // namespace hk
