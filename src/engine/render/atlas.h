#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hk {

/// The ways in which one picture can be drawn.
enum class Shade { plain, grey, silhouette };

/// Packs pictures into a few shared pages as they are first drawn, so that a frame takes few draw calls and
/// the graphics card holds only what the scene shows. It keeps the books; the window moves the pixels.
class Atlas {
public:
    struct Place {
        int page = 0;
        /// In fractions of the page, from its top left.
        Rect uv;
    };

    /// A picture that has been given a place and has yet to be copied there.
    struct Arrival {
        Ref<const Texture> texture;
        Shade shade;
        int page;
        /// A picture with a page of its own fills it, at the size it is to be kept.
        Vec2 pageSize;
        /// The top left corner of the picture with its padding.
        Vec2 corner;
        /// How far the picture's edge is to be repeated, so that filtering never reads a neighbour.
        int padding;
    };

    Atlas();
    ~Atlas();

    /// `scale` is how many screen pixels a pixel of the picture covers. A picture with a page of its own is
    /// kept at half its size while it is drawn no larger than that, as a window smaller than the art draws
    /// most of them, and arrives again at its full size once it is drawn larger.
    Place PlaceOf(const Texture& texture, Shade shade, float scale = 1);
    /// Whether the picture gets a page of its own, and so is the only kind whose drawn scale matters.
    static bool HasPageOfItsOwn(const Texture& texture);
    /// Begins a new frame's count of what is drawn.
    void NextFrame();
    std::vector<Arrival> TakeArrivals() { return std::exchange(arrivals_, {}); }
    /// Pages that nothing is placed on any more; between frames.
    std::vector<int> TakeRetired() { return std::exchange(retired_, {}); }
    /// The area of the pages in use.
    float pixels() const { return pixels_; }

    /// The shared pages ran out of room, while they can still grow or what the last frame drew would fit one
    /// with room to spare: the rest has not been drawn lately. Two shared pages cost a frame a batch each
    /// time a picture of the one is drawn over a picture of the other.
    bool Cramped() const;
    /// Keeps only what the last frame drew, packed afresh on a page grown to its largest if the first ran out
    /// of room, and retires the other pages; between frames, once the arrivals are taken. The pictures kept
    /// arrive again.
    void Repack();
    /// Forgets every page and place; only between frames.
    void Clear();

private:
    struct Packer;
    struct Entry {
        Lifeline owner;
        Place place;
        std::int64_t lastDrawn = -1;
        /// On a page of its own.
        bool alone = false;
        /// Of the picture on its page, if alone.
        float scale = 1;
    };

    Arrival Allot(const Texture& texture, Shade shade, float scale);
    Place PlaceFor(const Texture& texture, const Arrival& arrival) const;
    int AddPage(Vec2 size);

    std::array<std::unordered_map<const Texture*, Entry>, 3> entriesByShade_;
    std::vector<std::unique_ptr<Packer>> packers_;
    std::vector<Arrival> arrivals_;
    std::vector<int> retired_;
    int pageCount_ = 0;
    /// Of the shared pages.
    glm::ivec2 pageSize_;
    float pixels_ = 0;
    std::int64_t frame_ = 0;
    /// The padded area of what this frame has drawn from the shared pages.
    float drawnPixels_ = 0;
    bool overflowed_ = false;
};

}  // namespace hk
