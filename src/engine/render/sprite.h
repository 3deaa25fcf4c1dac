#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace hk {

class Texture;

/// Art and interface are measured in these; a world unit holds a hundred.
inline constexpr float kArtUnitsPerWorldUnit = 100;

/// A part of a texture with its size and pivot.
struct Sprite {
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// A piece of a rectangle, and the fractions of the picture (from its bottom left) that fill it.
    struct Cell {
        Rect area;
        Rect part{{0, 0}, {1, 1}};
    };

    std::string name;
    const Texture* texture = nullptr;
    /// In fractions of the texture: `min` is the picture's top left corner, `max` its bottom right.
    Rect uv{{0, 0}, {1, 1}};
    /// The same for its white silhouette; without area unless it is unit art.
    Rect silhouetteUv;
    /// In art units around the pivot, y up.
    Rect bounds;
    /// What a nine-slice does not stretch, in art units.
    Borders slice;

    Vec2 size() const { return bounds.size(); }
    /// The texture coordinates at the given fractions of the picture, counted from its bottom left.
    Vec2 UvAt(Vec2 fraction) const { return uv.At({fraction.x, 1 - fraction.y}); }
    /// The nine-slice over `rect`, whose borders shrink if it is too small. Cells may be without area.
    std::array<Cell, 9> Sliced(const Rect& rect, float borderScale) const;
};

/// The baked sprites by name ("ui/icons/gem"). They last as long as the program.
namespace Sprites {

const Sprite* Find(std::string_view name);
/// Throws an `AssetError` when there is none of that name.
const Sprite& Get(std::string_view name);
/// A plain white square, one world unit across.
const Sprite& White();

}  // namespace Sprites
}  // namespace hk
