/*
 * Keeps one small white texture per glyph, size and outline growth, made on the first request. A
 * miss has the font rasterise the glyph, grows the shape if an outline is wanted, and copies its
 * coverage into the alpha of a picture with a clear rim. Text first picks its pixel size from a
 * short list, so that similar sizes share glyphs.
 */
#include "engine/ui/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hk {
namespace {

constexpr std::size_t kMostGlyphs = 3000;
constexpr int kChannels = 4;
// A clear rim around each glyph, for filtering to fade into.
constexpr int kRim = 1;

constexpr int kPixelSizes[] = {12, 17, 24, 34, 48, 68, 96, 136, 192};
constexpr float kOversampling = 1.3f;
// Above this size a pixel is too small a part of a letter for oversampling to show.
constexpr float kOversampledUpTo = 48;

Bitmap ClearBitmap(int width, int height) {
    // Clear white, so that filtering darkens no edges.
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{kChannels} * width * height, 255)};
    for (std::size_t alpha = kChannels - 1; alpha < bitmap.rgba.size(); alpha += kChannels)
        bitmap.rgba[alpha] = 0;
    return bitmap;
}

int CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    // Outside counts as empty, so a pixel on the bitmap's border is never deep inside.
    const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    return inside ? bitmap.coverage[y * bitmap.width + x] : 0;
}

bool IsDeepInside(const GlyphBitmap& bitmap, int x, int y) {
    return std::min({CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y), CoverageAt(bitmap, x, y - 1),
                     CoverageAt(bitmap, x, y + 1)}) == 255;
}

/// Stamps a soft disc on every pixel of the edge; a pixel's coverage tells how far out the true edge lies.
GlyphBitmap Grown(const GlyphBitmap& shape, float radius) {
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{
        shape.width + 2 * margin, shape.height + 2 * margin, shape.left - margin, shape.top + margin, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);

    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const float coverage = static_cast<float>(CoverageAt(shape, x, y)) / 255;
            if (coverage == 0) continue;
            // Inner pixels stamp only themselves; the discs of the edge pixels make the outline,
            // which saves most of the work.
            const int reach = IsDeepInside(shape, x, y) ? 0 : margin;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // With radius 1.5, a full pixel gives 0.5 at distance 2, and a half-covered
                    // one nothing.
                    const float stamp = Clamp01(radius + coverage - Length(Vec2(dx, dy)));
                    std::uint8_t& pixel = grown.coverage[(y + margin + dy) * grown.width + x + margin + dx];
                    // The maximum, not the sum, keeps overlapping discs from thickening the soft
                    // edge.
                    pixel = std::max(pixel, static_cast<std::uint8_t>(stamp * 255));
                }
            }
        }
    }
    return grown;
}

GlyphCache::Glyph GlyphOf(const GlyphBitmap& bitmap, int pixelSize) {
    Bitmap picture = ClearBitmap(bitmap.width + 2 * kRim, bitmap.height + 2 * kRim);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int pixel = (y + kRim) * picture.width + x + kRim;
            // The last of the pixel's four bytes is its alpha: byte 3 for pixel 0, byte 7 for
            // pixel 1.
            picture.rgba[(pixel + 1) * kChannels - 1] = bitmap.coverage[y * bitmap.width + x];
        }
    }
    const Vec2 size(picture.width, picture.height);
    // `top` is the upper edge, so the height is taken off: a top of 30 and a picture 42 high give
    // 30 + 1 - 42 = -11.
    const Vec2 lowerLeft(bitmap.left - kRim, bitmap.top + kRim - picture.height);
    return {std::make_unique<Texture>(std::move(picture)),
            {lowerLeft / Vec2(pixelSize), (lowerLeft + size) / Vec2(pixelSize)}};
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

int GlyphCache::PixelSizeFor(float screenPixels) {
    // 20 pixels ask for 26 and get 34; 40 ask for 52, are held to 48 and get 48; 60 get 68 without
    // oversampling. Beyond the largest size the glyph is stretched.
    const float wanted = std::max(screenPixels, std::min(screenPixels * kOversampling, kOversampledUpTo));
    for (const int size : kPixelSizes)
        if (static_cast<float>(size) >= wanted) return size;
    return std::end(kPixelSizes)[-1];
}

const GlyphCache::Glyph& GlyphCache::Find(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Moving the map keeps its nodes, so glyphs handed out earlier stay where they are until the
    // next overflow replaces them.
    if (glyphs_.size() >= kMostGlyphs) overflowed_ = std::exchange(glyphs_, {});

    GlyphBitmap bitmap = Font::Get(key.weight).Rasterise(key.code, key.pixelSize);
    // Stores an entry without a texture, so a space is not rasterised again.
    if (bitmap.coverage.empty()) return glyphs_[key];
    // Growth is in half pixels, so 3 gives a radius of 1.5; the radius is held to half the pixel
    // size.
    if (key.growth > 0) bitmap = Grown(bitmap, static_cast<float>(std::min(key.growth, key.pixelSize)) / 2);
    return glyphs_[key] = GlyphOf(bitmap, key.pixelSize);
}

}  // namespace hk
