/*
 * Gives SDL's windows, renderers, textures, surfaces and streams a single owner each: `SdlPtr`
 * releases what it holds through the overload for its type, and an empty one calls nothing.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace hk {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace hk
