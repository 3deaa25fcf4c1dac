#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace hk {
namespace {

TEST(DrawList, MergesBatchesOnlyWhereTheOrderCannotShow) {
    // The wide one gets a page of its own.
    const Texture panel("panel", 1000, 1);
    const Texture glyphs("glyphs", 1, 1);
    DrawList list;
    list.Reset({100, 100});
    const auto add = [&list](const Texture& texture, Vec2 center) {
        list.Add(texture, Rect::Around(center, {8, 8}), {});
    };

    add(panel, {10, 10});
    add(glyphs, {10, 10});
    add(panel, {50, 50});
    add(glyphs, {50, 50});
    add(panel, {500, 50});
    ASSERT_EQ(list.batches().size(), 2U);
    EXPECT_EQ(list.batches()[0].vertices.size(), 8U) << "what is off screen is dropped";

    add(panel, {12, 12});
    EXPECT_EQ(list.batches().size(), 3U) << "this one covers text";
}

TEST(Atlas, GivesEveryPictureAndShadeAPlaceOfItsOwnOnce) {
    Atlas atlas;
    std::deque<Texture> textures;
    std::vector<Atlas::Place> places;
    for (int i = 0; i < 40; ++i) {
        const Texture& texture = textures.emplace_back("picture", 100 + 15 * i, 500 - 10 * i);
        for (const Shade shade : {Shade::plain, Shade::grey}) {
            const Atlas::Place place = atlas.PlaceOf(texture, shade);
            for (const Atlas::Place& other : places)
                EXPECT_FALSE(place.page == other.page && place.uv.Overlaps(other.uv));
            places.push_back(place);
        }
    }
    EXPECT_GT(places.back().page, 0);
    EXPECT_EQ(atlas.TakeArrivals().size(), places.size());
    EXPECT_EQ(atlas.PlaceOf(textures[0], Shade::plain).uv, places[0].uv);
    EXPECT_TRUE(atlas.TakeArrivals().empty());
}

}  // namespace
}  // namespace hk
