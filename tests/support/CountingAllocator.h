// Replaces the global allocator with one that counts every operator new while counting is on.
// Include it in exactly one source file of a test program of its own: it defines the global
// operators, which would change every other test of a shared program.
#pragma once

// The replaced operators below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <cstdlib>
#include <new>

namespace testing_support {
inline bool g_counting = false;  // count while true
inline size_t g_allocations = 0;
}  // namespace testing_support

void* operator new(std::size_t size) {
  if (testing_support::g_counting) ++testing_support::g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (testing_support::g_counting) ++testing_support::g_allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
