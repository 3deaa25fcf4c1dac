#pragma once

/// HK_HEAP_CHECKED is defined in a build with a sanitizer that keeps its own watch over every block of the
/// heap: the address sanitizer, which also checks at exit that none was lost, or the thread sanitizer. A pool
/// of our own would hide from it what it watches for.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HK_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HK_HEAP_CHECKED 1
#endif
#endif
