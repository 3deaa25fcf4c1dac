#include "engine/app/atlas_pages.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <numeric>
#include <optional>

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
    // Row by row: the middle at once, then the edge pixels repeated on either side.
    const std::size_t rowBytes = std::size_t{kBytesPerPixel} * bitmap.width;
    const std::size_t paddingBytes = std::size_t{kBytesPerPixel} * padding;
    std::uint8_t* out = padded.rgba.data();
    for (int y = -padding; y < bitmap.height + padding; ++y, out += rowBytes + 2 * paddingBytes) {
        const std::uint8_t* row = &bitmap.rgba[rowBytes * std::clamp(y, 0, bitmap.height - 1)];
        std::memcpy(out + paddingBytes, row, rowBytes);
        for (std::size_t x = 0; x < paddingBytes; x += kBytesPerPixel) {
            std::memcpy(out + x, row, kBytesPerPixel);
            std::memcpy(out + paddingBytes + rowBytes + x, row + rowBytes - kBytesPerPixel, kBytesPerPixel);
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
    if (arrivals.empty()) return;
    constexpr std::size_t kPixelsPerThread = 1 << 16;
    constexpr std::size_t kMostThreads = 4;
    // The largest first, so that no reader is left with a large one at the end; each is copied to its page as
    // soon as it is read.
    std::vector<std::size_t> order(arrivals.size());
    std::iota(order.begin(), order.end(), 0);
    const auto area = [&](std::size_t i) {
        return arrivals[i].texture->width() * arrivals[i].texture->height();
    };
    std::ranges::stable_sort(order, std::greater{}, area);

    // Readers left to run ahead of the copying would hold every picture of a new scene at once, on top of its
    // pages. They wait while this many bytes are read and not yet copied, unless nothing is.
    constexpr std::size_t kMostBytesWaiting = std::size_t{16} << 20;
    const auto bytes = [&](std::size_t i) { return std::size_t{kBytesPerPixel} * area(i); };
    std::mutex mutex;
    std::condition_variable copied;
    std::size_t bytesWaiting = 0;
    std::size_t next = 0;

    std::vector<Bitmap> bitmaps(arrivals.size());
    std::vector<std::exception_ptr> errors(arrivals.size());
    std::vector<std::atomic<bool>> read(arrivals.size());
    /// The next picture to read, or none; a reader waits for room, while the copying, which makes room, does
    /// not.
    const auto take = [&](bool waitForRoom) -> std::optional<std::size_t> {
        std::unique_lock lock(mutex);
        const auto roomy = [&] {
            return next == order.size() || bytesWaiting == 0 ||
                   bytesWaiting + bytes(order[next]) <= kMostBytesWaiting;
        };
        if (waitForRoom) copied.wait(lock, roomy);
        if (next == order.size() || !roomy()) return std::nullopt;
        bytesWaiting += bytes(order[next]);
        return next++;
    };
    /// Reads the next picture, if there is one left.
    const auto readNext = [&](bool waitForRoom) {
        const std::optional<std::size_t> taken = take(waitForRoom);
        if (!taken) return false;
        const std::size_t k = *taken;
        const Atlas::Arrival& arrival = arrivals[order[k]];
        try {
            Bitmap bitmap = arrival.texture->Pixels();
            // A picture with a page of its own may be kept smaller than it is.
            const glm::ivec2 kept(RoundToInt(arrival.pageSize.x), RoundToInt(arrival.pageSize.y));
            if (arrival.padding == 0 && kept != glm::ivec2(bitmap.width, bitmap.height)) {
                bitmap = bitmap.Shrunk(kept.x, kept.y);
            }
            bitmaps[order[k]] = Padded(Shaded(std::move(bitmap), arrival.shade), arrival.padding);
        } catch (...) {
            errors[order[k]] = std::current_exception();
        }
        read[order[k]] = true;
        read[order[k]].notify_one();
        return true;
    };
    const auto readAll = [&] {
        while (readNext(true)) {
        }
    };
    // This thread reads too. Another costs more than a small picture, such as a glyph, takes to read.
    const std::size_t pixels =
        std::transform_reduce(order.begin(), order.end(), std::size_t{0}, std::plus{}, area);
    const std::size_t threads = std::min({pixels / kPixelsPerThread, arrivals.size() - 1, kMostThreads});
    std::vector<std::future<void>> readers;
    while (readers.size() < threads) readers.push_back(std::async(std::launch::async, readAll));
    // Making pages takes long where there is no graphics card, and can be done while the pictures are read.
    for (const Atlas::Arrival& arrival : arrivals) MakePage(arrival);
    for (const std::size_t i : order) {
        // Reads along with the readers until the next to copy is there.
        while (!read[i] && readNext(false)) {
        }
        read[i].wait(false);
        if (!errors[i]) Upload(arrivals[i], std::exchange(bitmaps[i], {}));
        {
            const std::lock_guard lock(mutex);
            bytesWaiting -= bytes(i);
        }
        copied.notify_all();
    }
    for (auto& reader : readers) reader.get();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

void AtlasPages::Retire(const std::vector<int>& pages) {
    for (const int page : pages) {
        if (page < std::ssize(pages_)) pages_[page] = {};
    }
}

void AtlasPages::MakePage(const Atlas::Arrival& arrival) {
    if (arrival.page >= std::ssize(pages_)) pages_.resize(arrival.page + 1);
    if (pages_[arrival.page].texture) return;
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                                  SDL_TEXTUREACCESS_STATIC, RoundToInt(arrival.pageSize.x),
                                                  RoundToInt(arrival.pageSize.y)));
    if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    pages_[arrival.page].texture = std::move(texture);
}

void AtlasPages::Upload(const Atlas::Arrival& arrival, const Bitmap& bitmap) {
    // A picture with no padding has the page to itself.
    if (arrival.padding == 0) pages_[arrival.page].opaque = IsOpaque(bitmap);
    const SDL_Rect place{RoundToInt(arrival.corner.x), RoundToInt(arrival.corner.y), bitmap.width,
                         bitmap.height};
    SDL_UpdateTexture(pages_[arrival.page].texture.get(), &place, bitmap.rgba.data(),
                      bitmap.width * kBytesPerPixel);
}

}  // namespace hk
