#include "server_heap/large_blocks.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "cloud/loopback_client.h"

namespace hk::cloud {
namespace {

class LargeBlocksTest : public testing::Test {
protected:
    void SetUp() override {
        if (!large_blocks::kPooled) GTEST_SKIP() << "the sanitizers' heap serves every block";
    }
};

TEST_F(LargeBlocksTest, BlocksOfMixedSizesAndAlignmentsNeverOverlapAndAreReused) {
    struct Block {
        std::unique_ptr<std::byte[]> bytes;  // NOLINT(modernize-avoid-c-arrays)
        std::size_t size;
        std::byte fill;
    };
    const std::size_t sizes[] = {large_blocks::kSmallest - 1,
                                 large_blocks::kSmallest,
                                 large_blocks::kSmallest + 1,
                                 100'000,
                                 250'002,
                                 1 << 20,
                                 large_blocks::kLargest,
                                 large_blocks::kLargest + 1};
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t size : sizes) {
            const auto fill = static_cast<std::byte>(blocks.size());
            blocks.push_back({std::make_unique<std::byte[]>(size), size, fill});
            std::memset(blocks.back().bytes.get(), static_cast<int>(fill), size);
        }
    }
    for (const Block& block : blocks) {
        const std::byte* begin = block.bytes.get();
        EXPECT_EQ(static_cast<std::size_t>(std::count(begin, begin + block.size, block.fill)), block.size)
            << block.size << " bytes";
    }
    // Aligned ones as the standard library asks for them, with the alignment that they asked for.
    for (const std::size_t alignment : {64UL, 4096UL, 16384UL, 65536UL}) {
        void* aligned = ::operator new (200'000, std::align_val_t{alignment});
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % alignment, 0U) << alignment;
        std::memset(aligned, 1, 200'000);
        ::operator delete (aligned, std::align_val_t{alignment});
    }

    // What is freed is what the next block of its size gets, without asking the system.
    void* first = blocks[4].bytes.get();
    blocks.erase(blocks.begin() + 4);
    const auto again = std::make_unique<std::byte[]>(250'000);
    EXPECT_EQ(again.get(), first);
}

TEST_F(LargeBlocksTest, KeepsNoMoreThanItsBoundOfWhatWasFreed) {
    constexpr std::size_t kBlockBytes = 250'000;
    constexpr int kBlocks = 400;  // 100 MB, six times the bound
    /// The test's own pages beside the blocks.
    constexpr std::int64_t kMargin = 8 << 20;
    const std::int64_t before = ResidentBytes(getpid());
    {
        std::vector<std::string> bodies;
        for (int i = 0; i < kBlocks; ++i) bodies.emplace_back(kBlockBytes, 'b');
        EXPECT_GT(ResidentBytes(getpid()) - before, std::int64_t{kBlocks} * kBlockBytes * 9 / 10);
        // Freed on other threads than made them, as the server's storage frees what its I/O threads read.
        std::vector<std::jthread> freeing;
        for (int part = 0; part < 4; ++part) {
            freeing.emplace_back([&, part] {
                for (int i = part; i < kBlocks; i += 4) std::string().swap(bodies[i]);
            });
        }
    }
    EXPECT_LE(large_blocks::KeptBytes(), large_blocks::kMostKeptBytes);
    EXPECT_LE(ResidentBytes(getpid()) - before, std::int64_t{large_blocks::kMostKeptBytes} + kMargin);

    // The blocks given back are reused too, and cost only their pages again.
    std::vector<std::string> again;
    for (int i = 0; i < kBlocks; ++i) again.emplace_back(kBlockBytes, 'c');
    for (const std::string& body : again) EXPECT_EQ(body.find_first_not_of('c'), std::string::npos);
}

}  // namespace
}  // namespace hk::cloud
