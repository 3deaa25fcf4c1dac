/*
 * Maps tags to sprites through a table that is read once, on the first lookup. Avatars are
 * ordinary tags with a number at the end, so they use the same lookup.
 */
#include "game/foundation/catalogue/sprite_library_asset.h"

#include <map>

#include "engine/assets/data.h"
#include "engine/render/sprite.h"
#include "game/foundation/text/format.h"

namespace hk::SpriteLibraryAsset {
namespace {

using Library = std::map<std::string, const Sprite*, std::less<>>;

Library Load() {
    Library library;
    ReadData("catalogue/sprite_library.json", [&library](const Data& data) {
        // emplace keeps the first sprite if a tag comes twice.
        for (const auto& [tag, name] : data.Members())
            library.emplace(tag, &Sprites::Get(name.As<std::string>()));
    });
    return library;
}

const Sprite* FindAvatar(int index) {
    return GetSprite(Format("player_avatar_{0}", index));
}

}  // namespace

const Sprite* GetSprite(std::string_view tag) {
    static const Library library = Load();
    const auto found = library.find(tag);
    return found == library.end() ? nullptr : found->second;
}

const Sprite* GetPlayerAvatar(int index) {
    const Sprite* avatar = FindAvatar(index);
    // The result is still null if avatar 0 is not listed either.
    return avatar ? avatar : FindAvatar(0);
}

// Stops at the first gap: avatars 0, 1, 2 and 4 count as 3.
int PlayerAvatarCount() {
    int count = 0;
    while (FindAvatar(count)) ++count;
    return count;
}

}  // namespace hk::SpriteLibraryAsset
