#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace hk {
namespace {

TEST(DrawList, MergesBatchesOnlyWhereTheOrderCannotShow) {
    const Texture panel("panel", 1, 1);
    const Texture glyphs("glyphs", 1, 1);
    DrawList list;
    list.Reset({100, 100});
    const auto add = [&list](const Texture& texture, Vec2 center) { list.Add(texture, {}, Rect::Around(center, {8, 8}), {}); };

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

}  // namespace
}  // namespace hk
