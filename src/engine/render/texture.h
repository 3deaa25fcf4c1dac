#pragma once

#include <cstdint>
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
    /// This picture at a size no larger, each pixel the average of those it covers, weighed by their alpha so
    /// that clear ones lend it no colour.
    Bitmap Shrunk(int newWidth, int newHeight) const;
};

/// One picture to draw from. A baked one is read only when it is drawn, so a headless game pays nothing.
class Texture final : public Referable {
public:
    Texture(std::string asset, int width, int height)
        : asset_(std::move(asset)), bitmap_{width, height, {}} {}
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    /// Throws an `AssetError` if the baked file is not what the manifest says. Any thread may call it.
    Bitmap Pixels() const;

private:
    std::string asset_;
    Bitmap bitmap_;
};

}  // namespace hk
