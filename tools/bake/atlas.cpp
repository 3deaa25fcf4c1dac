/*
 * Cuts an atlas's sheets into sprites, writes them as PNG pages and lists in JSON where they lie.
 * Sprites either get a texture each or go through a loop that fills page after page until none is
 * waiting. A rectangle carries its sprite's index as its id, so the packer may reorder rectangles
 * freely.
 */
#include "atlas.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

namespace hk::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kPageWidth = 2048;
/// A page is cut off below its last sprite.
constexpr int kMostPageHeight = 4096;
/// Each sprite's edge is repeated this far, so that filtering never reads a neighbour.
constexpr int kPadding = 2;

Json Entry(const Cut& cut, int x, int y) {
    Json entry{{"name", cut.name},
               {"pixels", {x, y, cut.picture.width, cut.picture.height}},
               {"bounds", cut.bounds}};
    if (!cut.slice.empty()) entry["slice"] = cut.slice;
    return entry;
}

Json SavePage(const Picture& picture, const fs::path& folder, const std::string& name, Json sprites) {
    const std::string file = name + ".png";
    // The name can hold a folder, as a packed page's does, so the parent is made before the
    // picture is saved.
    fs::create_directories((folder / file).parent_path());
    picture.SavePng(folder / file);
    return {{"file", file}, {"size", {picture.width, picture.height}}, {"sprites", std::move(sprites)}};
}

/// Takes as many of `waiting` as fit on one page, and returns where they went.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context packer{};
    // With a node for each pixel of width, the packer need not round widths up to coarser steps.
    std::vector<stbrp_node> nodes(kPageWidth);
    stbrp_init_target(&packer, kPageWidth, kMostPageHeight, nodes.data(), kPageWidth);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    const auto fits = [](const stbrp_rect& rect) { return rect.was_packed != 0; };
    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), fits);
    std::erase_if(waiting, fits);
    return placed;
}

Json Pack(const Atlas& atlas, const std::vector<Cut>& cuts, const fs::path& folder) {
    const bool silhouettes = atlas.kind == Atlas::Kind::units;
    std::vector<stbrp_rect> waiting;
    for (const Cut& cut : cuts) {
        // A 60 by 40 sprite takes 64 by 44, or 128 by 44 with its silhouette, which has padding of
        // its own.
        const int width = (cut.picture.width + 2 * kPadding) * (silhouettes ? 2 : 1);
        waiting.push_back(
            {static_cast<int>(waiting.size()), width, cut.picture.height + 2 * kPadding, 0, 0, 0});
    }
    Json pages = Json::array();
    while (!waiting.empty()) {
        const std::vector<stbrp_rect> placed = FillPage(waiting);
        // Nothing placed on a fresh page means that nothing ever will be, and the loop would not
        // end.
        if (placed.empty())
            throw std::runtime_error(cuts[waiting[0].id].name + ": is too large for an atlas page");
        int height = 0;
        for (const stbrp_rect& rect : placed) height = std::max(height, rect.y + rect.h);
        Picture page(kPageWidth, height);
        Json sprites;
        for (const stbrp_rect& rect : placed) {
            const Cut& cut = cuts[rect.id];
            // The height already counts the padding, but the rectangle may be two copies wide, so
            // the width is worked out from the sprite.
            const Picture padded =
                cut.picture.Cropped({-kPadding, -kPadding, cut.picture.width + 2 * kPadding, rect.h});
            page.Paste(padded, rect.x, rect.y);
            sprites.push_back(Entry(cut, rect.x + kPadding, rect.y + kPadding));
            if (!silhouettes) continue;
            page.Paste(padded.Silhouette(), rect.x + padded.width, rect.y);
            // Only the place is kept, since name, bounds and slice are the sprite's own.
            sprites.back()["silhouette"] =
                Entry(cut, rect.x + padded.width + kPadding, rect.y + kPadding)["pixels"];
        }
        // Pages are numbered from 0, by how many were saved before.
        pages.push_back(SavePage(page, folder, "atlases/" + atlas.name + std::to_string(pages.size()),
                                 std::move(sprites)));
    }
    return pages;
}

}  // namespace

void BakeAtlas(const Atlas& atlas, const fs::path& folder) {
    std::vector<Cut> cuts;
    for (const Sheet& sheet : atlas.sheets) std::ranges::move(CutSheet(sheet), std::back_inserter(cuts));
    Json pages = Json::array();
    if (atlas.kind == Atlas::Kind::pictures) {
        // Without neighbours there is no padding, so the sprite starts at the corner of its page.
        for (const Cut& cut : cuts)
            pages.push_back(SavePage(cut.picture, folder, cut.name, Json::array({Entry(cut, 0, 0)})));
    } else {
        pages = Pack(atlas, cuts, folder);
    }
    std::ofstream(folder / kPageList) << pages;
}

}  // namespace hk::bake
