/*
 * Measures and rasterises glyphs with SDL_ttf. Advances and kernings are read at one large size,
 * divided by it and remembered, so they hold for any font size. Rasterising sets a second handle
 * to the wanted size, renders one glyph, and cuts the surface down to its ink, placed relative to
 * the pen.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace hk {
namespace {

// The library measures in whole pixels; at this size the rounding cannot be seen.
constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle Open(FontWeight weight) {
    const auto path =
        Assets::PathOf(weight == FontWeight::Black ? "fonts/Lato-Black.ttf" : "fonts/Lato-Bold.ttf");
    if (!TTF_WasInit()) TTF_Init();
    FontHandle font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw AssetError(fmt::format("{}: cannot open the font: {}", path.string(), TTF_GetError()));
    // Hinting would bend outlines to the pixel grid of one size, and measures would no longer
    // scale to others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // `pitch` counts bytes, so the row is found before the pixels are read as 32-bit values.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >>
                                     surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    // The edges start inside out, so a surface without ink fails the test at the end and gives an
    // empty rectangle.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

}  // namespace

// Two handles of the same font: `Rasterise` resizes `drawing`, while `measuring` has to stay at
// `kMeasuringSize`, by which the measures are divided.
struct Font::Face {
    explicit Face(FontWeight weight) : measuring(Open(weight)), drawing(Open(weight)) {}

    FontHandle measuring;
    FontHandle drawing;
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

Font& Font::Get(FontWeight weight) {
    static Font bold(FontWeight::Bold);
    static Font black(FontWeight::Black);
    return weight == FontWeight::Black ? black : bold;
}

Font::Font(FontWeight weight) : face_(std::make_unique<Face>(weight)) {}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(face_->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code) {
    // One lookup both finds and reserves the entry. An advance of 560 at size 1000 is stored as
    // 0.56.
    const auto [entry, fresh] = face_->advances.try_emplace(code);
    if (fresh) {
        int advance = 0;
        TTF_GlyphMetrics32(face_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left code fills the upper 32 bits, so a pair and its reverse have separate entries.
    const auto [entry, fresh] = face_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (fresh) {
        const int kerning = TTF_GetFontKerningSizeGlyphs32(face_->measuring.get(), left, right);
        entry->second = static_cast<float>(kerning) / kMeasuringSize;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, int pixelSize) {
    TTF_Font* font = face_->drawing.get();
    // Sets the size only when it differs from that of the last glyph drawn.
    if (std::exchange(face_->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is one line high, and grows for ink left of the pen or above the ascent.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    // With `minX` at -3 the pen stands 3 pixels into the surface, so ink starting at column 0 gets
    // a `left` of -3.
    const int penX = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(font), maxY);

    const SDL_Rect ink = InkOf(*surface);
    // Surface rows count downwards and `top` upwards: a baseline at 40 and ink from row 10 give
    // 30. Without ink the coverage stays empty, which `GlyphCache::Find` tests for.
    GlyphBitmap bitmap{ink.w, ink.h, ink.x - penX, baseline - ink.y, {}};
    for (int y = ink.y; y < ink.y + ink.h; ++y)
        for (int x = ink.x; x < ink.x + ink.w; ++x) bitmap.coverage.push_back(AlphaAt(*surface, x, y));
    return bitmap;
}

}  // namespace hk
