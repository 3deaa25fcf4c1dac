/*
 * Cuts a sprite into nine cells and holds the table of baked sprites. The first Find reads the
 * manifest into a library that then stays, and Get relies on Find; White makes its own picture and
 * needs no manifest.
 */
#include "engine/render/sprite.h"

#include <deque>
#include <map>

#include "engine/assets/data.h"
#include "engine/render/texture.h"

namespace hk {

std::array<Sprite::Cell, 9> Sprite::Sliced(const Rect& rect, float borderScale) const {
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    // Both axes shrink alike, so that round corners stay round.
    for (int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Borders of 20 and 20 on a side of 30 give 0.75, so they take 15 each and the middle has
        // no width. An axis without borders sets no limit.
        if (borders > 0) borderScale = std::min(borderScale, rect.size()[axis] / borders);
    }
    const Vec2 cuts[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    // The picture is cut at its full borders whatever the scale, so shrunk borders still show
    // whole.
    const Vec2 parts[] = {{0, 0}, low / size(), 1.0f - high / size(), {1, 1}};

    std::array<Cell, 9> cells;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            cells[y * 3 + x] = {{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                                {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}};
        }
    }
    return cells;
}

}  // namespace hk

namespace hk::Sprites {
namespace {

/// What the baker has listed in its manifest.
struct Library {
    // A deque leaves its elements in place as it grows at the end, which the sprites' texture
    // pointers rely on.
    std::deque<Texture> textures;
    std::map<std::string, Sprite, std::less<>> sprites;

    Library() {
        ReadData("sprites.json", [this](const Data& manifest) {
            for (const Data& row : manifest.Items()) Add(row);
        });
    }

    /// From [name, width and height in pixels, left, bottom, width and height in art units, then any
    /// borders].
    void Add(const Data& row) {
        const auto number = [&row](int index) { return row.At(index).As<float>(); };
        Sprite sprite{row.At(0).As<std::string>()};
        // The size is taken from the manifest; Texture::Pixels throws if the decoded picture
        // differs.
        sprite.texture =
            &textures.emplace_back(Sprites::AssetOf(sprite.name), row.At(1).As<int>(), row.At(2).As<int>());
        sprite.bounds = {{number(3), number(4)}, {number(3) + number(5), number(4) + number(6)}};
        if (row.Items().size() > 7) sprite.slice = {number(7), number(8), number(9), number(10)};
        // If a name comes twice, the first row stays and the later sprite is not stored.
        sprites.emplace(sprite.name, sprite);
    }
};

}  // namespace

const Sprite* Find(std::string_view name) {
    // Built during the first call; if reading throws, the next call tries again.
    static const Library library;
    const auto found = library.sprites.find(name);
    return found == library.sprites.end() ? nullptr : &found->second;
}

const Sprite& Get(std::string_view name) {
    if (const Sprite* found = Find(name)) return *found;
    throw AssetError("sprites.json: there is no sprite named \"" + std::string(name) + "\"");
}

const Sprite& White() {
    static const Texture texture(Bitmap{1, 1, {255, 255, 255, 255}});
    static const Sprite sprite{
        .name = "white", .texture = &texture, .bounds = Rect::Around({0, 0}, Vec2(kArtUnitsPerWorldUnit))};
    return sprite;
}

}  // namespace hk::Sprites
