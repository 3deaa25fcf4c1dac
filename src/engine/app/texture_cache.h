#pragma once

#include <vector>

#include "engine/app/sdl.h"
#include "engine/render/texture.h"

namespace hk {

/// The graphics card's copies of the textures that are being drawn.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Uploads the texture, or its grey twin, if it is new or has changed.
    SDL_Texture* Get(const Texture& texture, bool grey);
    /// Lets go of what has not been drawn since `frame`.
    void Release(std::int64_t frame);

private:
    struct Entry {
        Ref<const Texture> source;
        bool grey;
        SdlPtr<SDL_Texture> uploaded;
        std::int64_t lastDrawn;
    };

    SdlPtr<SDL_Texture> Upload(const Texture& texture, bool grey);
    void UploadChanges(const Texture& texture);

    SDL_Renderer& renderer_;
    std::vector<Entry> entries_;
};

}  // namespace hk
