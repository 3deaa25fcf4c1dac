#pragma once

#include <cstddef>

namespace hk {

/// Memory for what the scheduler makes and ends by the thousand: routine frames and tasks. Each frame of a
/// crowd resumes every unit's routines, so these are kept together on pages of their own instead of being
/// strewn over the heap between the units' other parts, where each would cost a page walk of its own.
/// Blocks are grouped by size and reused first in, last out; their memory goes back to the system only at
/// exit. Main thread only.
namespace block_pool {

void* Allocate(std::size_t size);
/// `size` is the one asked for.
void Free(void* block, std::size_t size) noexcept;

}  // namespace block_pool
}  // namespace hk
