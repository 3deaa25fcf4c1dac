#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace hk {

class Texture;

/// Art and interface are measured in these; a world unit holds a hundred.
inline constexpr float kArtUnitsPerWorldUnit = 100;

/// A picture with its size and pivot.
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
    /// In art units around the pivot, y up.
    Rect bounds;
    /// What a nine-slice does not stretch, in art units.
    Borders slice;

    Vec2 size() const { return bounds.size(); }
    /// The nine-slice over `rect`, whose borders shrink if it is too small. Cells may be without area.
    std::array<Cell, 9> Sliced(const Rect& rect, float borderScale) const;
};

/// The baked sprites by name ("ui/icons/gem"). They last as long as the program.
namespace Sprites {

const Sprite* Find(std::string_view name);
/// Throws an `AssetError` when there is none of that name.
const Sprite& Get(std::string_view name);
/// The baked picture of that sprite.
inline std::string AssetOf(const std::string& name) {
    return "art/" + name + ".png";
}
/// A plain white square, one world unit across.
const Sprite& White();

}  // namespace Sprites
}  // namespace hk
