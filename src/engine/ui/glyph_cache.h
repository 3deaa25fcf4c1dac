#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace hk {

/// The pictures that all text is drawn from. Glyphs are rasterised, white, when they are first asked for.
class GlyphCache {
public:
    struct Key {
        FontWeight weight;
        char32_t code;
        int pixelSize;
        /// How far the shape is grown on every side to make an outline, in half pixels.
        int growth;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// None for a glyph without ink.
        std::unique_ptr<Texture> texture;
        /// Around the pen, in font sizes.
        Rect bounds;
    };

    static GlyphCache& Shared();

    /// The size to rasterise at for text that is `screenPixels` high. There are few such sizes, so text that
    /// grows or shrinks adds few glyphs, and small text is oversampled, so it stays sharp between pixels.
    static int PixelSizeFor(float screenPixels);

    /// Good until the frame has been drawn.
    const Glyph& Find(const Key& key);

private:
    std::map<Key, Glyph> glyphs_;
    /// The glyphs before the cache last overflowed, which that frame still draws.
    std::map<Key, Glyph> overflowed_;
};

}  // namespace hk
