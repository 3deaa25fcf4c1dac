#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "engine/app/sdl.h"

namespace hk {

Bitmap Bitmap::Decode(std::string_view bytes) {
    constexpr int kLargestSide = 4096;
    if (bytes.empty()) return {};
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlPtr<SDL_Surface> decoded(IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get())
                                      : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                                : nullptr);
    if (!decoded || std::max(decoded->w, decoded->h) > kLargestSide) return {};
    const bool ready = decoded->format->format == SDL_PIXELFORMAT_RGBA32;
    const SdlPtr<SDL_Surface> converted(ready ? nullptr : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* surface = ready ? decoded.get() : converted.get();
    if (!surface) return {};
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
}

void Texture::Write(int x, int y, const Bitmap& patch) {
    const std::size_t rowBytes = std::size_t{4} * patch.width;
    for (int row = 0; row < patch.height && rowBytes > 0; ++row) {
        std::memcpy(&bitmap_.rgba[std::size_t{4} * ((y + row) * width() + x)], &patch.rgba[row * rowBytes], rowBytes);
    }
    changedTop_ = changedTop_ == changedBottom_ ? y : std::min(changedTop_, y);
    changedBottom_ = std::max(changedBottom_, y + patch.height);
}

}  // namespace hk
