#include "engine/scene/block_pool.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gmock/gmock.h>

namespace hk {
namespace {

struct Block {
    std::byte* start;
    std::size_t size;
};

/// Blocks of every size, some freed and asked for again in between, each filled with its own byte: no
/// block may reach into another, and a freed block comes back for the same size.
TEST(BlockPoolTest, BlocksOfMixedSizesNeverOverlapAndAreReused) {
    std::vector<Block> blocks;
    const auto take = [&](std::size_t size) {
        auto* start = static_cast<std::byte*>(block_pool::Allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(start) % alignof(std::max_align_t), 0u) << size;
        std::memset(start, static_cast<int>(blocks.size() % 251), size);
        blocks.push_back({start, size});
    };
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t size : {1, 31, 32, 33, 200, 1000, 1024, 1025, 5000}) take(size);
    }
    std::vector<std::byte*> freed;
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        block_pool::Free(blocks[i].start, blocks[i].size);
        freed.push_back(blocks[i].start);
    }
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        auto* again = static_cast<std::byte*>(block_pool::Allocate(blocks[i].size));
        // Under the address sanitizer there is no pool, and the heap keeps freed blocks back on purpose.
        if (block_pool::kPooled && blocks[i].size <= 1024) {
            EXPECT_THAT(freed, testing::Contains(again)) << blocks[i].size;
        }
        std::memset(again, static_cast<int>(i % 251), blocks[i].size);
        blocks[i].start = again;
    }

    std::vector<Block> sorted = blocks;
    std::ranges::sort(sorted, {}, &Block::start);
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].start + sorted[i - 1].size, sorted[i].start);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::vector<std::byte> expected(blocks[i].size, static_cast<std::byte>(i % 251));
        EXPECT_EQ(std::memcmp(blocks[i].start, expected.data(), blocks[i].size), 0) << blocks[i].size;
    }
    for (const Block& block : blocks) block_pool::Free(block.start, block.size);
}

}  // namespace
}  // namespace hk
