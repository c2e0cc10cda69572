// Tells AddressSanitizer which bytes of an arena belong to no block, so that it reports a touch of them.
#pragma once

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace limner {

#ifdef __SANITIZE_ADDRESS__
inline void poison(const std::byte* first, std::size_t size) { __asan_poison_memory_region(first, size); }
inline void unpoison(const std::byte* first, std::size_t size) { __asan_unpoison_memory_region(first, size); }
#else
inline void poison(const std::byte*, std::size_t) {}
inline void unpoison(const std::byte*, std::size_t) {}
#endif

}  // namespace limner
