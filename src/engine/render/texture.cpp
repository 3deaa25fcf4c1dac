#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

/// The width and height that a JPEG's frame header declares, so that a huge picture is refused before it is
/// decoded: a few hundred bytes can ask for gigabytes. None when there is no frame header.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes) {
    const auto at = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const auto word = [&](std::size_t index) { return at(index) << 8 | at(index + 1); };
    constexpr std::size_t kFrameHeaderEnd = 9;  // marker, length, precision, height, width
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    for (std::size_t segment = 2; segment + kFrameHeaderEnd <= bytes.size();) {
        if (at(segment) != 0xFF) return std::nullopt;
        const unsigned char marker = at(segment + 1);
        if (marker == 0xFF) {
            ++segment;  // a fill byte
            continue;
        }
        // The start-of-frame markers, all but the three that mean something else.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return std::pair(word(segment + 7), word(segment + 5));
        }
        segment += 2 + static_cast<std::size_t>(word(segment + 2));
    }
    return std::nullopt;
}

Bitmap DecodeJpeg(std::string_view bytes) {
    const auto size = JpegSize(bytes);
    if (!size || std::max(size->first, size->second) > kLargestSide) return {};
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

/// For each of `count` pixels that a line of `size` shrinks to, the first of the line's pixels that it
/// covers, and from there how much of each: those of the `i`th are `shares[begin[i]]` up to `shares[begin[i +
/// 1]]`.
struct Covers {
    std::vector<int> first;
    std::vector<int> begin;
    std::vector<float> shares;
};

Covers Covering(int size, int count) {
    Covers covers;
    const float ratio = static_cast<float>(size) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float from = static_cast<float>(i) * ratio;
        const float to = std::min(static_cast<float>(i + 1) * ratio, static_cast<float>(size));
        covers.first.push_back(static_cast<int>(from));
        covers.begin.push_back(static_cast<int>(covers.shares.size()));
        for (int pixel = static_cast<int>(from); pixel < to; ++pixel) {
            covers.shares.push_back(std::min(to, pixel + 1.0f) - std::max(from, static_cast<float>(pixel)));
        }
    }
    covers.begin.push_back(static_cast<int>(covers.shares.size()));
    return covers;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes);
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    constexpr int kChannels = 4;
    if (newWidth >= width && newHeight >= height) return *this;
    const Covers across = Covering(width, newWidth);
    const Covers down = Covering(height, newHeight);
    const float area = static_cast<float>(width) / static_cast<float>(newWidth) * static_cast<float>(height) /
                       static_cast<float>(newHeight);
    Bitmap shrunk{newWidth, newHeight,
                  std::vector<std::uint8_t>(std::size_t{kChannels} * newWidth * newHeight)};
    // One row at a time: colour weighed by alpha, then alpha.
    std::vector<float> sums(std::size_t{kChannels} * newWidth);
    for (int row = 0; row < newHeight; ++row) {
        std::ranges::fill(sums, 0.0f);
        for (int k = down.begin[row]; k < down.begin[row + 1]; ++k) {
            const int y = down.first[row] + k - down.begin[row];
            const std::uint8_t* line = &rgba[std::size_t{kChannels} * width * y];
            for (int column = 0; column < newWidth; ++column) {
                float* sum = &sums[std::size_t{kChannels} * column];
                const std::uint8_t* pixel = line + std::size_t{kChannels} * across.first[column];
                for (int j = across.begin[column]; j < across.begin[column + 1]; ++j, pixel += kChannels) {
                    const float weight = down.shares[k] * across.shares[j] * pixel[3];
                    sum[0] += weight * pixel[0];
                    sum[1] += weight * pixel[1];
                    sum[2] += weight * pixel[2];
                    sum[3] += weight;
                }
            }
        }
        std::uint8_t* out = &shrunk.rgba[std::size_t{kChannels} * newWidth * row];
        for (int column = 0; column < newWidth; ++column, out += kChannels) {
            const float* sum = &sums[std::size_t{kChannels} * column];
            for (int channel = 0; channel < 3 && sum[3] > 0; ++channel) {
                out[channel] =
                    static_cast<std::uint8_t>(std::clamp(std::lrint(sum[channel] / sum[3]), 0L, 255L));
            }
            out[3] = static_cast<std::uint8_t>(std::clamp(std::lrint(sum[3] / area), 0L, 255L));
        }
    }
    return shrunk;
}

Bitmap Texture::Pixels() const {
    if (asset_.empty()) return bitmap_;
    Bitmap bitmap = Bitmap::Decode(Assets::ReadText(asset_));
    if (bitmap.width != width() || bitmap.height != height()) throw AssetError(asset_ + ": is damaged");
    return bitmap;
}

}  // namespace hk
