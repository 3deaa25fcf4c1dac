/*
 * Checks three stages of drawing pictures: how quads are gathered into batches, how an atlas
 * places textures on pages, and how a bitmap is shrunk. The atlas tests follow a cycle: NextFrame
 * opens a frame, PlaceOf asks for places, and Repack packs anew what the last frame drew.
 * TakeArrivals and TakeRetired hand over the changes since they were last called and empty their
 * lists, so where a test calls them decides what it counts.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <deque>
#include <ranges>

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

    // The second panel can join the first one's batch because the text drawn in between, around
    // (10, 10), does not touch it. That gives two panel quads of four vertices, while the one at x
    // 500 is outside the 100 by 100 screen.
    add(panel, {10, 10});
    add(glyphs, {10, 10});
    add(panel, {50, 50});
    add(glyphs, {50, 50});
    add(panel, {500, 50});
    ASSERT_EQ(list.batches().size(), 2U);
    EXPECT_EQ(list.batches()[0].vertices.size(), 8U) << "what is off screen is dropped";

    // This quad spans 8 to 16 and the text 6 to 14, so drawing it in the earlier panel batch would
    // put it under the text.
    add(panel, {12, 12});
    EXPECT_EQ(list.batches().size(), 3U) << "this one covers text";
}

TEST(Atlas, GivesEveryPictureAndShadeAPlaceOfItsOwnOnce) {
    Atlas atlas;
    // A deque keeps its elements where they are when it grows at the end, so references to earlier
    // textures stay valid.
    std::deque<Texture> textures;
    std::vector<Atlas::Place> places;
    for (int i = 0; i < 40; ++i) {
        const Texture& texture = textures.emplace_back("picture", 100 + 15 * i, 500 - 10 * i);
        // Each shade of a picture takes a place of its own, which makes 80 places for 40 textures.
        for (const Shade shade : {Shade::plain, Shade::grey}) {
            const Atlas::Place place = atlas.PlaceOf(texture, shade);
            for (const Atlas::Place& other : places)
                EXPECT_FALSE(place.page == other.page && place.uv.Overlaps(other.uv));
            places.push_back(place);
        }
    }
    EXPECT_GT(places.back().page, 0);
    EXPECT_EQ(atlas.TakeArrivals().size(), places.size());
    // Asking again returns the place already given and causes no new arrival.
    EXPECT_EQ(atlas.PlaceOf(textures[0], Shade::plain).uv, places[0].uv);
    EXPECT_TRUE(atlas.TakeArrivals().empty());
}

TEST(Atlas, GrowsItsFirstPageOnceAndStartsAfreshWithWhatWasLastDrawnWhenOldPicturesFillIt) {
    Atlas atlas;
    std::deque<Texture> textures;
    // Opens a frame and draws new pictures of 600 by 600 in it. Whatever is placed after this
    // call, before the next one, belongs to the same frame.
    const auto drawNew = [&](int count) {
        atlas.NextFrame();
        for (int i = 0; i < count; ++i)
            atlas.PlaceOf(textures.emplace_back("picture", 600, 600), Shade::plain);
    };
    // A page of 2048 by 2048 takes three of these pictures each way, so nine fill it.
    for (int frame = 0; frame < 3; ++frame) drawNew(3);
    ASSERT_FALSE(atlas.Cramped()) << "nine fit the first page";
    drawNew(1);
    ASSERT_TRUE(atlas.Cramped()) << "a tenth outgrows it, though it is little drawn";
    // Empties the list so that what is taken after the packing holds only what the packing itself
    // placed.
    atlas.TakeArrivals();
    atlas.Repack();
    // The first page goes, and so does the one that had taken the tenth picture.
    EXPECT_EQ(atlas.TakeRetired().size(), 2U);
    const std::vector<Atlas::Arrival> grown = atlas.TakeArrivals();
    ASSERT_EQ(grown.size(), 1U) << "only what the last frame drew";
    EXPECT_EQ(grown[0].pageSize, Vec2(4096, 2048));

    for (int frame = 0; frame < 5; ++frame) drawNew(3);
    ASSERT_FALSE(atlas.Cramped()) << "sixteen fit the grown page";
    const Texture ground("ground", 2000, 2000);
    // These make 21 pictures on a grown page that holds six by three, so three go elsewhere. Each
    // needs a page of its own, since two of them side by side exceed 1024.
    drawNew(5);
    // Drawn in the same frame as the five pictures, the ground counts as last drawn too, but it
    // keeps its own page through the packing and so is neither retired nor a new arrival.
    atlas.PlaceOf(ground, Shade::plain);
    ASSERT_TRUE(atlas.Cramped());
    const std::vector<Atlas::Arrival> overflowing = atlas.TakeArrivals();
    const auto beyond = std::ranges::find_if(overflowing, [&](const Atlas::Arrival& arrival) {
        return arrival.padding > 0 && arrival.page != overflowing.front().page;
    });
    ASSERT_NE(beyond, overflowing.end()) << "the grown page holds eighteen";
    EXPECT_EQ(beyond->pageSize, Vec2(1024, 1024)) << "the page that takes the rest until the next packing";

    atlas.Repack();
    std::vector<int> retired = atlas.TakeRetired();
    EXPECT_EQ(retired.size(), 4U) << "every shared page, the grown one and three that took one each, but not "
                                     "the ground's";
    const std::vector<Atlas::Arrival> arrivals = atlas.TakeArrivals();
    ASSERT_EQ(arrivals.size(), 5U);
    for (const Atlas::Arrival& arrival : arrivals) {
        // The last five textures are the ones the latest drawNew added.
        const auto lastDrawn = std::views::drop(textures, textures.size() - 5);
        EXPECT_TRUE(std::ranges::any_of(lastDrawn, [&](const Texture& t) {
            return &t == arrival.texture.get();
        })) << "only what the last frame drew";
        // The new page must not carry the number of one just retired.
        EXPECT_EQ(std::ranges::count(retired, arrival.page), 0);
        EXPECT_EQ(arrival.page, arrivals[0].page);
    }
    EXPECT_FALSE(atlas.Cramped());

    atlas.NextFrame();
    EXPECT_EQ(std::ranges::count(retired, atlas.PlaceOf(ground, Shade::plain).page), 0);
    EXPECT_EQ(atlas.PlaceOf(textures.back(), Shade::plain).page, arrivals[0].page);
    EXPECT_TRUE(atlas.TakeArrivals().empty());
    // The oldest picture was dropped by the packing, so asking for it places it again on the
    // current page and counts as one arrival.
    EXPECT_EQ(atlas.PlaceOf(textures.front(), Shade::plain).page, arrivals[0].page)
        << "one not kept comes back";
    EXPECT_EQ(atlas.TakeArrivals().size(), 1U);
}

TEST(Atlas, KeepsAPictureOfItsOwnAtHalfItsSizeUntilItIsDrawnLarger) {
    Atlas atlas;
    const Texture ground("ground", 1661, 2260);
    const Texture icon("icon", 100, 100);
    // A picture with a page to itself covers the whole page, so its coordinates run from 0 to 1
    // whatever size is kept.
    EXPECT_EQ(atlas.PlaceOf(ground, Shade::plain, 0.45f).uv, Rect({0, 0}, {1, 1}));
    atlas.PlaceOf(icon, Shade::plain, 0.45f);
    const std::vector<Atlas::Arrival> first = atlas.TakeArrivals();
    ASSERT_EQ(first.size(), 2U);
    // Half of 1661 is 830.5, and the odd size is rounded up.
    EXPECT_EQ(first[0].pageSize, Vec2(831, 1130));
    EXPECT_EQ(first[1].pageSize, Vec2(2048, 2048)) << "a shared picture is kept whole";

    atlas.NextFrame();
    atlas.PlaceOf(ground, Shade::plain, 0.52f);
    EXPECT_TRUE(atlas.TakeArrivals().empty()) << "a little larger still looks as sharp";
    // At 0.8 the half-size copy is no longer enough, so a full-size page replaces it at once,
    // without a packing.
    const int page = atlas.PlaceOf(ground, Shade::plain, 0.8f).page;
    EXPECT_EQ(atlas.TakeRetired(), std::vector{first[0].page});
    const std::vector<Atlas::Arrival> whole = atlas.TakeArrivals();
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_EQ(whole[0].page, page);
    EXPECT_EQ(whole[0].pageSize, Vec2(1661, 2260));
    atlas.PlaceOf(ground, Shade::plain, 0.45f);
    EXPECT_TRUE(atlas.TakeArrivals().empty()) << "once whole, it stays so";
    // Only the pages in use are counted: the whole ground and the shared page, but not the retired
    // half-size one.
    EXPECT_EQ(atlas.pixels(), 1661.0f * 2260 + 2048.0f * 2048);
}

TEST(Bitmap, ShrinksToTheAverageOfWhatEachPixelCovers) {
    const auto pixel = [](std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return std::vector<std::uint8_t>{r, g, b, a};
    };
    const auto joined = [](std::initializer_list<std::vector<std::uint8_t>> pixels) {
        std::vector<std::uint8_t> bytes;
        for (const auto& one : pixels) bytes.insert(bytes.end(), one.begin(), one.end());
        return bytes;
    };
    struct Case {
        const char* what;
        Bitmap from;
        // The size asked for, which is not always the size that results: the last case asks for 2
        // by 2 and stays 1 by 1.
        glm::ivec2 size;
        std::vector<std::uint8_t> expected;
    };
    // Colours are weighted by alpha: the clear pixel leaves the red at 240, where a plain average
    // would give 120, and only the alpha is halved. In three to two, each result covers one and a
    // half pixels, so the left one is (0 + 90 / 2) / 1.5 = 30 and the right one (90 / 2 + 180) /
    // 1.5 = 150.
    const std::vector<Case> cases{
        {"four to one",
         {2, 2,
          joined(
              {pixel(0, 0, 0, 255), pixel(200, 100, 40, 255), pixel(100, 0, 0, 255), pixel(100, 0, 0, 255)})},
         {1, 1},
         pixel(100, 25, 10, 255)},
        {"a clear pixel lends no colour, only its clearness",
         {2, 1, joined({pixel(0, 0, 0, 0), pixel(240, 120, 60, 200)})},
         {1, 1},
         pixel(240, 120, 60, 100)},
        {"three to two: the middle one is shared",
         {3, 1, joined({pixel(0, 0, 0, 255), pixel(90, 90, 90, 255), pixel(180, 180, 180, 255)})},
         {2, 1},
         joined({pixel(30, 30, 30, 255), pixel(150, 150, 150, 255)})},
        {"no larger", {1, 1, pixel(1, 2, 3, 4)}, {2, 2}, pixel(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        const Bitmap shrunk = c.from.Shrunk(c.size.x, c.size.y);
        EXPECT_EQ(shrunk.rgba, c.expected) << c.what;
        // Ties the reported width and height to the bytes, which the comparison of pixels alone
        // would not check.
        EXPECT_EQ(shrunk.width * shrunk.height * 4, std::ssize(shrunk.rgba)) << c.what;
    }
}

}  // namespace
}  // namespace hk
