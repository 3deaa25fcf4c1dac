#include "engine/scene/block_pool.h"

#include <array>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

#include "engine/core/immortal.h"

namespace hk::block_pool {
namespace {

constexpr std::size_t kStep = 32;
/// Larger blocks are rare, and come from the heap as usual.
constexpr std::size_t kLargest = 1024;
/// A large page, and aligned to one, so that where the system offers large pages a few of them hold what a
/// crowd's frame visits, instead of thousands of small ones that the processor cannot keep track of.
constexpr std::size_t kChunkBytes = 2 * 1024 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

std::byte* NewChunk() {
    void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!chunk) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: without large pages the chunk is as good as any other memory.
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
#endif
    return static_cast<std::byte*>(chunk);
}

/// Every size class carves its blocks from the same chunks, one after another.
class Pool {
public:
    void* Allocate(std::size_t size) {
        FreeBlock*& head = free_[ClassOf(size)];
        if (FreeBlock* block = head) {
            head = block->next;
            return block;
        }
        const std::size_t bytes = (ClassOf(size) + 1) * kStep;
        if (left_ < bytes) {
            // What was left of the last chunk is too small for this class, and stays unused.
            next_ = NewChunk();
            left_ = kChunkBytes;
        }
        void* block = next_;
        next_ += bytes;
        left_ -= bytes;
        return block;
    }

    void Free(void* block, std::size_t size) {
        FreeBlock*& head = free_[ClassOf(size)];
        head = ::new (block) FreeBlock{head};
    }

private:
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kStep; }

    std::array<FreeBlock*, kLargest / kStep> free_{};
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

/// Never destroyed, since a static's routine may be freed after it would have been.
Pool& ThePool() {
    return Immortal<Pool>();
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    return ThePool().Allocate(size);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargest) return ::operator delete(block);
    ThePool().Free(block, size);
}

}  // namespace hk::block_pool
