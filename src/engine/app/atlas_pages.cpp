#include "engine/app/atlas_pages.h"

#include <atomic>
#include <cstring>
#include <future>

namespace hk {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlpha = 3;

Bitmap Shaded(Bitmap bitmap, Shade shade) {
    for (std::size_t i = 0; shade != Shade::plain && i < bitmap.rgba.size(); i += kBytesPerPixel) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        const int luminance = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256;
        std::fill_n(pixel, kAlpha, shade == Shade::grey ? luminance : 255);
    }
    return bitmap;
}

Bitmap Padded(Bitmap bitmap, int padding) {
    if (padding == 0) return bitmap;
    Bitmap padded{bitmap.width + 2 * padding, bitmap.height + 2 * padding, {}};
    padded.rgba.resize(std::size_t{kBytesPerPixel} * padded.width * padded.height);
    std::uint8_t* out = padded.rgba.data();
    for (int y = -padding; y < bitmap.height + padding; ++y) {
        for (int x = -padding; x < bitmap.width + padding; ++x, out += kBytesPerPixel) {
            const int pixel =
                std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
            std::memcpy(out, &bitmap.rgba[std::size_t{kBytesPerPixel} * pixel], kBytesPerPixel);
        }
    }
    return padded;
}

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t i = kAlpha; i < bitmap.rgba.size(); i += kBytesPerPixel) {
        if (bitmap.rgba[i] != 255) return false;
    }
    return true;
}

}  // namespace

void AtlasPages::Receive(const std::vector<Atlas::Arrival>& arrivals) {
    constexpr std::size_t kArrivalsPerThread = 8;
    constexpr std::size_t kMostThreads = 4;
    std::vector<Bitmap> bitmaps(arrivals.size());
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (std::size_t i = next++; i < arrivals.size(); i = next++) {
            bitmaps[i] =
                Padded(Shaded(arrivals[i].texture->Pixels(), arrivals[i].shade), arrivals[i].padding);
        }
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(arrivals.size() / kArrivalsPerThread, kMostThreads)) {
        others.push_back(std::async(std::launch::async, read));
    }
    read();
    for (auto& other : others) other.get();
    for (std::size_t i = 0; i < arrivals.size(); ++i) Upload(arrivals[i], std::exchange(bitmaps[i], {}));
}

void AtlasPages::Retire(const std::vector<int>& pages) {
    for (const int page : pages) {
        if (page < std::ssize(pages_)) pages_[page] = {};
    }
}

void AtlasPages::Upload(const Atlas::Arrival& arrival, const Bitmap& bitmap) {
    if (arrival.page >= std::ssize(pages_)) pages_.resize(arrival.page + 1);
    if (!pages_[arrival.page].texture) {
        SdlPtr<SDL_Texture> texture(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              RoundToInt(arrival.pageSize.x), RoundToInt(arrival.pageSize.y)));
        if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        pages_[arrival.page] = {std::move(texture), arrival.padding == 0 && IsOpaque(bitmap)};
    }
    const SDL_Rect place{RoundToInt(arrival.corner.x), RoundToInt(arrival.corner.y), bitmap.width,
                         bitmap.height};
    SDL_UpdateTexture(pages_[arrival.page].texture.get(), &place, bitmap.rgba.data(),
                      bitmap.width * kBytesPerPixel);
}

}  // namespace hk
