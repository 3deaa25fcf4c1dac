#include "engine/render/texture.h"

#include <algorithm>

#include <SDL_image.h>
#include <png.h>

#include "engine/app/sdl.h"
#include "engine/assets/assets.h"

namespace hk {
namespace {

constexpr int kLargestSide = 4096;

/// Straight into the bitmap: a ground is too large to be copied on the way.
Bitmap DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> release(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
    if (std::max(image.width, image.height) > kLargestSide) return {};
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr) == 0) return {};
    return bitmap;
}

Bitmap DecodeJpeg(std::string_view bytes) {
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlPtr<SDL_Surface> decoded(stream && IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                                        : nullptr);
    if (!decoded || std::max(decoded->w, decoded->h) > kLargestSide) return {};
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return {rgba->w, rgba->h, {pixels, pixels + std::ptrdiff_t{rgba->pitch} * rgba->h}};
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes);
}

Bitmap Texture::Pixels() const {
    if (asset_.empty()) return bitmap_;
    Bitmap bitmap = Bitmap::Decode(Assets::ReadText(asset_));
    if (bitmap.width != width() || bitmap.height != height()) throw AssetError(asset_ + ": is damaged");
    return bitmap;
}

}  // namespace hk
