#include "server_heap/large_blocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/immortal.h"

#ifndef HK_HEAP_CHECKED

namespace hk::cloud::large_blocks {
namespace {

/// Four sizes to each doubling, so that a block wastes at most a fifth of itself.
constexpr int kClassesPerDoubling = 4;
constexpr int kDoublings = 8;
static_assert(kSmallest << kDoublings == kLargest);
constexpr int kClasses = kDoublings * kClassesPerDoubling + 1;

constexpr std::array<std::size_t, kClasses> kClassBytes = [] {
    std::array<std::size_t, kClasses> bytes{};
    for (int c = 0; c < kClasses; ++c) {
        const std::size_t base = kSmallest << (c / kClassesPerDoubling);
        bytes[c] = base + base / kClassesPerDoubling * (c % kClassesPerDoubling);
    }
    return bytes;
}();

/// Each class carves its blocks from a range of addresses of its own, so that a block's class is known by
/// its address alone and a block needs no header. Only the blocks carved so far take memory, and only
/// while they are in use or kept; the rest is address space.
constexpr std::size_t kRangeBytes = std::size_t{1} << 30;
/// Every block begins at a multiple of this, as every class is one.
constexpr std::size_t kBlockAlignment = std::size_t{16} << 10;
static_assert(kSmallest % kBlockAlignment == 0 && kRangeBytes % kBlockAlignment == 0);
struct FreeBlock {
    FreeBlock* next;
};

/// Pushes onto a list that the caller holds the lock of.
void Push(FreeBlock*& head, void* block) {
    head = ::new (block) FreeBlock{head};
}

void* Pop(FreeBlock*& head) {
    FreeBlock* block = head;
    head = block->next;
    return block;
}

/// The blocks of one size: a lock for the few I/O and storage threads that take and give them together.
struct SizeClass {
    std::mutex mutex;
    std::byte* carved = nullptr;  ///< Where the next new block begins.
    std::byte* end = nullptr;
    /// Freed blocks whose memory is kept, taken first, last in first out.
    FreeBlock* kept = nullptr;
    /// Freed blocks whose memory went back to the system but for the first page: reused before new ones are
    /// carved, so that the range of the class is as large as its most blocks in use at once.
    FreeBlock* given = nullptr;
};

class Pool {
public:
    Pool() {
        const std::size_t bytes = kClasses * kRangeBytes + kRangeBytes;
        void* reserved = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        // Without the address space, every block comes from the C library.
        if (reserved == MAP_FAILED) return;
        const auto at = reinterpret_cast<std::uintptr_t>(reserved);
        base_ = reinterpret_cast<std::byte*>((at + kRangeBytes - 1) / kRangeBytes * kRangeBytes);
        for (int c = 0; c < kClasses; ++c) {
            classes_[c].carved = base_ + c * kRangeBytes;
            classes_[c].end = classes_[c].carved + kRangeBytes / kClassBytes[c] * kClassBytes[c];
        }
    }

    /// A block of at least `size` bytes, or null where the C library is to serve it.
    void* Allocate(std::size_t size, std::size_t alignment) {
        if (size < kSmallest || size > kLargest || alignment > kBlockAlignment || !base_) return nullptr;
        const int c = static_cast<int>(std::lower_bound(kClassBytes.begin(), kClassBytes.end(), size) -
                                       kClassBytes.begin());
        const std::size_t bytes = kClassBytes[c];
        SizeClass& sizeClass = classes_[c];
        const std::lock_guard lock(sizeClass.mutex);
        if (sizeClass.kept) {
            kept_ -= bytes;
            return Pop(sizeClass.kept);
        }
        if (sizeClass.given) return Pop(sizeClass.given);
        if (sizeClass.end - sizeClass.carved < static_cast<std::ptrdiff_t>(bytes)) return nullptr;
        if (mprotect(sizeClass.carved, bytes, PROT_READ | PROT_WRITE) != 0) return nullptr;
        return std::exchange(sizeClass.carved, sizeClass.carved + bytes);
    }

    /// False for a block that is not the pool's.
    bool Free(void* block) {
        auto* at = static_cast<std::byte*>(block);
        if (!base_ || at < base_ || at >= base_ + kClasses * kRangeBytes) return false;
        const auto c = static_cast<std::size_t>(at - base_) / kRangeBytes;
        const std::size_t bytes = kClassBytes[c];
        SizeClass& sizeClass = classes_[c];
        if (kept_.fetch_add(bytes) + bytes <= kMostKeptBytes) {
            const std::lock_guard lock(sizeClass.mutex);
            Push(sizeClass.kept, block);
            return true;
        }
        kept_ -= bytes;
        // The first page holds the block's link in the list.
        madvise(at + page_, bytes - page_, MADV_DONTNEED);
        const std::lock_guard lock(sizeClass.mutex);
        Push(sizeClass.given, block);
        return true;
    }

    std::size_t kept() const { return kept_; }

private:
    const std::size_t page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::byte* base_ = nullptr;
    std::array<SizeClass, kClasses> classes_;
    std::atomic<std::size_t> kept_ = 0;
};

/// Made before the first block is asked for, whenever that is, and never destroyed, since the destructors
/// of other statics free blocks at exit.
Pool& ThePool() {
    return Immortal<Pool>();
}

void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    if (void* block = ThePool().Allocate(size, alignment)) return block;
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* block = nullptr;
    return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    for (;;) {
        if (void* block = AllocateOrNull(size, alignment)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void Free(void* block) noexcept {
    if (block && !ThePool().Free(block)) std::free(block);
}

}  // namespace

std::size_t KeptBytes() {
    return ThePool().kept();
}

}  // namespace hk::cloud::large_blocks

namespace pool = hk::cloud::large_blocks;

void* operator new(std::size_t size) {
    return pool::Allocate(size);
}
void* operator new[](std::size_t size) {
    return pool::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return pool::AllocateOrNull(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return pool::AllocateOrNull(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return pool::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return pool::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    return pool::AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*tag*/) noexcept {
    return pool::AllocateOrNull(size, static_cast<std::size_t>(alignment));
}

// A block's address alone says where it came from, so every form of delete is the same.
void operator delete(void* block) noexcept {
    pool::Free(block);
}
void operator delete[](void* block) noexcept {
    pool::Free(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
    pool::Free(block);
}
void operator delete[](void* block, std::size_t /*size*/) noexcept {
    pool::Free(block);
}
void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept {
    pool::Free(block);
}
void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept {
    pool::Free(block);
}
void operator delete(void* block, std::align_val_t /*alignment*/) noexcept {
    pool::Free(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/) noexcept {
    pool::Free(block);
}
void operator delete(void* block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    pool::Free(block);
}
void operator delete[](void* block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    pool::Free(block);
}
void operator delete(void* block, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    pool::Free(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/, const std::nothrow_t& /*tag*/) noexcept {
    pool::Free(block);
}

#else

namespace hk::cloud::large_blocks {

std::size_t KeptBytes() {
    return 0;
}

}  // namespace hk::cloud::large_blocks

#endif
