#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace hk {

enum class FontWeight { Bold, Black };

/// How much of each pixel a glyph covers, rows top first, cut to its ink.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's upper left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One weight of the game's typeface. Measures are fractions of the font size and need no renderer.
class Font {
public:
    static constexpr float kCapHeight = 0.72f;

    /// Opens the font on first use; throws an `AssetError` if its file is missing.
    static Font& Get(FontWeight weight);

    explicit Font(FontWeight weight);
    ~Font();

    bool Has(char32_t code) const;
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    GlyphBitmap Rasterise(char32_t code, int pixelSize);

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace hk
