#pragma once

#include <cstddef>

#include "engine/core/heap_checked.h"

namespace hk {

/// Memory for the small things that each frame of a crowd visits in every unit: objects and their
/// components, routine frames and tasks, animation tracks, listener lists. These are kept together on large
/// pages of their own instead of being strewn over the heap's small ones, where each would cost a page walk
/// of its own. Blocks are grouped by size and reused last in, first out; their memory goes back to the system
/// only at exit. Main thread only.
namespace block_pool {

/// Whether blocks come from the pool at all. The sanitizers watch each block of the heap for use after its
/// end and after it was freed, which a pool would hide, so under them every block is the heap's own.
#ifdef HK_HEAP_CHECKED
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

void* Allocate(std::size_t size);
/// `size` is the one asked for.
void Free(void* block, std::size_t size) noexcept;

/// A base whose objects, of whatever kind derives from it, come from the pool: a class with a virtual
/// destructor frees each with the size of its own kind.
struct Pooled {
    static void* operator new(std::size_t size) { return Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Free(block, size); }
};

/// For a container of such things.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor): containers rebind it

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace block_pool
}  // namespace hk
