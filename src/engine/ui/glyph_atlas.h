#pragma once

#include <compare>
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace hk {

/// The texture that all text is drawn from. Glyphs are rasterised, white, when they are first asked for.
class GlyphAtlas {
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
        const Texture* texture = nullptr;
        Rect uv;
        /// Around the pen, in font sizes.
        Rect bounds;
    };

    static GlyphAtlas& Shared();

    /// The size to rasterise at for text that is `screenPixels` high. There are few such sizes, so text that
    /// grows or shrinks adds few glyphs, and small text is oversampled, so it stays sharp between pixels.
    static int PixelSizeFor(float screenPixels);

    Glyph Find(const Key& key);

private:
    Glyph Insert(const GlyphBitmap& bitmap, int pixelSize);
    void StartPage();

    std::map<Key, Glyph> glyphs_;
    std::unique_ptr<Texture> page_;
    /// The page before is kept because the frame in which it filled up still draws from it.
    std::unique_ptr<Texture> fullPage_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace hk
