#pragma once
// Counts heap allocations, so a steady frame can show that it makes none. The replaced global
// operator new and delete: include this in one file of a benchmark program only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchKit {
inline std::atomic<long> allocations{0};
}  // namespace BenchKit

// Not inlined: g++ would otherwise pair malloc and free with new and delete and warn.
[[gnu::noinline]] void* operator new(std::size_t n) {
  BenchKit::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
