#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sheet.h"

namespace hk::bake {

/// Sheets whose sprites share textures.
struct Atlas {
    enum class Kind {
        packed,
        /// Packed, each sprite beside its silhouette.
        units,
        /// A texture for each sprite.
        pictures,
    };

    std::string name;
    Kind kind = Kind::packed;
    std::vector<Sheet> sheets;
};

/// The list of an atlas's pages and their sprites, among the files that `BakeAtlas` writes.
inline constexpr const char* kPageList = "pages.json";

/// Renders and packs the atlas into `folder`.
void BakeAtlas(const Atlas& atlas, const std::filesystem::path& folder);

}  // namespace hk::bake
