#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace hk {

/// Pixels in memory: 8-bit red, green, blue and alpha (not premultiplied), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// A PNG or JPEG; empty when the bytes are no picture, or a very large one.
    static Bitmap Decode(std::string_view bytes);
    bool empty() const { return rgba.empty(); }
};

/// A picture to draw from. It reaches the graphics card when first drawn, so a headless game pays nothing.
class Texture final : public Referable {
public:
    /// Backed by the baked picture `asset`.
    Texture(std::string asset, int width, int height)
        : asset_(std::move(asset)), bitmap_{width, height, {}} {}
    /// Backed by memory, which `Write` can change.
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    /// Copies `patch` in with its top left corner at (x, y).
    void Write(int x, int y, const Bitmap& patch);

private:
    friend class TextureCache;

    std::string asset_;
    Bitmap bitmap_;
    /// The rows written since the last upload.
    mutable int changedTop_ = 0;
    mutable int changedBottom_ = 0;
};

}  // namespace hk
