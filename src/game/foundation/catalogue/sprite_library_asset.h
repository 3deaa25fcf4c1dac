#pragma once

#include <string_view>

namespace hk {
struct Sprite;
}

/// The pictures that are known by a tag, as "catalogue/sprite_library.json" lists them.
namespace hk::SpriteLibraryAsset {

/// None for a tag that is not listed.
const Sprite* GetSprite(std::string_view tag);

/// The avatars are numbered from 0. A number that has none, as a cloud record may hold, gives the first.
const Sprite* GetPlayerAvatar(int index);
int PlayerAvatarCount();

}  // namespace hk::SpriteLibraryAsset
