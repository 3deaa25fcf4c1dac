/*
 * Keeps one uploaded copy per source and greyness, made at the first `Get` and reused until
 * `Release` drops it. Changed rows are sent before the entry is looked up, so that the copy handed
 * out has the current pixels.
 */
#include "engine/app/texture_cache.h"

#include "engine/assets/assets.h"
#include "engine/scene/time.h"

namespace hk {
namespace {

// The weights add up to 256, so white stays 255 and pure red becomes 77 * 255 / 256 = 76. Alpha is
// kept.
Bitmap Greyed(Bitmap bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256);
    }
    return bitmap;
}

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) {
        if (bitmap.rgba[i] != 255) return false;
    }
    return true;
}

}  // namespace

SDL_Texture* TextureCache::Get(const Texture& texture, bool grey) {
    if (texture.changedTop_ != texture.changedBottom_) UploadChanges(texture);
    auto entry = std::ranges::find_if(entries_, [&](const Entry& each) { return each.source == &texture && each.grey == grey; });
    if (entry == entries_.end()) {
        std::erase_if(entries_, [](const Entry& each) { return !each.source; });
        // `Upload` runs before the insertion, so if it throws, no entry is added.
        entry = entries_.insert(entries_.end(), {&texture, grey, Upload(texture, grey), 0});
    }
    entry->lastDrawn = Time::frame();
    return entry->uploaded.get();
}

void TextureCache::Release(std::int64_t frame) {
    // An entry drawn in `frame` itself stays: 10 keeps one last drawn in 10 and drops one from 9.
    std::erase_if(entries_, [frame](const Entry& each) { return each.lastDrawn < frame; });
}

SdlPtr<SDL_Texture> TextureCache::Upload(const Texture& texture, bool grey) {
    const bool baked = !texture.asset_.empty();
    Bitmap bitmap = baked ? Bitmap::Decode(Assets::ReadText(texture.asset_)) : texture.bitmap_;
    if (bitmap.empty()) throw AssetError(texture.asset_ + ": is not a picture");
    if (grey) bitmap = Greyed(std::move(bitmap));
    // Only a picture read from an asset may go without alpha: `UploadChanges` can later bring
    // translucent pixels from `bitmap_`.
    const Uint32 format = baked && IsOpaque(bitmap) ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBA32;
    SdlPtr<SDL_Texture> uploaded(SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!uploaded) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_UpdateTexture(uploaded.get(), nullptr, bitmap.rgba.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(uploaded.get(), SDL_ScaleModeLinear);
    return uploaded;
}

void TextureCache::UploadChanges(const Texture& texture) {
    const SDL_Rect rows{0, texture.changedTop_, texture.width(), texture.changedBottom_ - texture.changedTop_};
    texture.changedTop_ = texture.changedBottom_ = 0;
    // Grey copies are not patched: the next `Get` that wants one makes it anew from the whole
    // picture.
    std::erase_if(entries_, [&texture](const Entry& each) { return each.source == &texture && each.grey; });
    for (const Entry& entry : entries_) {
        if (entry.source != &texture) continue;
        const int pitch = texture.width() * 4;
        // SDL reads from the rectangle's first row on, so the pointer skips those above it: 10
        // rows of width 64 are 2560 bytes.
        SDL_UpdateTexture(entry.uploaded.get(), &rows, &texture.bitmap_.rgba[static_cast<std::size_t>(rows.y) * pitch], pitch);
    }
}

}  // namespace hk
