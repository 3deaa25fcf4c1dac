#pragma once

#include <array>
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
        Vec2 pageSize;
        /// The top left corner of the picture with its padding.
        Vec2 corner;
        /// How far the picture's edge is to be repeated, so that filtering never reads a neighbour.
        int padding;
    };

    Atlas();
    ~Atlas();

    Place PlaceOf(const Texture& texture, Shade shade);
    std::vector<Arrival> TakeArrivals() { return std::exchange(arrivals_, {}); }
    /// The area of all pages.
    float pixels() const { return pixels_; }
    /// Forgets every page and place; only between frames.
    void Clear();

private:
    struct Packer;
    struct Entry {
        Lifeline owner;
        Place place;
    };

    Arrival Allot(const Texture& texture, Shade shade);
    int AddPage(Vec2 size);

    std::array<std::unordered_map<const Texture*, Entry>, 3> entriesByShade_;
    std::vector<std::unique_ptr<Packer>> packers_;
    std::vector<Arrival> arrivals_;
    int pageCount_ = 0;
    float pixels_ = 0;
};

}  // namespace hk
