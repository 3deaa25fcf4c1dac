#pragma once

#include <vector>

#include "engine/app/sdl.h"
#include "engine/render/atlas.h"

namespace hk {

/// The graphics card's side of an `Atlas`.
class AtlasPages {
public:
    struct Page {
        SdlPtr<SDL_Texture> texture;
        /// It is one picture, with nothing clear in it.
        bool opaque = false;
    };

    explicit AtlasPages(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Reads the pictures, side by side when there are many, and copies them to their places.
    void Receive(const std::vector<Atlas::Arrival>& arrivals);
    const Page& operator[](int page) const { return pages_[page]; }
    void Clear() { pages_.clear(); }
    /// Frees pages that the atlas no longer uses.
    void Retire(const std::vector<int>& pages);

private:
    void MakePage(const Atlas::Arrival& arrival);
    void Upload(const Atlas::Arrival& arrival, const Bitmap& bitmap);

    SDL_Renderer& renderer_;
    std::vector<Page> pages_;
};

}  // namespace hk
