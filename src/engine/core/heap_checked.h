#pragma once

/// HK_HEAP_CHECKED is defined in a build with the address sanitizer, which watches every block of the heap
/// and checks at exit that none was lost.
#if defined(__SANITIZE_ADDRESS__)
#define HK_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HK_HEAP_CHECKED 1
#endif
#endif
