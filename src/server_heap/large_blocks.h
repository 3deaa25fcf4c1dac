#pragma once

#include <cstddef>

#include "engine/core/heap_checked.h"

/// The server's processes take every block of 64 KiB and more that the C++ allocator is asked for from a pool
/// of their own (this library replaces the global `operator new` and `operator delete`): bodies, answers and
/// the large arrays of parsed values come and go by the thousand, each a few hundred KiB, and are freed on
/// other threads than made them. The C library either keeps what such blocks held in its many heaps, so that
/// the process holds more than the budget says, or maps each apiece and faults it in page by page. The pool
/// keeps freed blocks for the next ones up to a bound, and gives the memory of the rest back to the system as
/// they are freed. Only the server and the programs that run one in-process link it; the game does not.
namespace hk::cloud::large_blocks {

#ifdef HK_HEAP_CHECKED
/// The sanitizers watch each block of the heap for use after its end and for races, which a pool would hide.
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

/// The smallest block that the pool serves; smaller ones come from the C library as usual.
inline constexpr std::size_t kSmallest = std::size_t{64} << 10;
/// Larger ones are rare, and come from the C library too.
inline constexpr std::size_t kLargest = std::size_t{16} << 20;
/// What freed blocks may hold of the process's memory at most, ready for the next ones: this much beside
/// the budget.
inline constexpr std::size_t kMostKeptBytes = std::size_t{16} << 20;

/// What freed blocks hold now, ready for the next ones.
std::size_t KeptBytes();

}  // namespace hk::cloud::large_blocks
