#pragma once
// Counts heap allocations, so a steady frame can show that it makes none, and the bytes the heap
// holds at once (as malloc sizes them), so a search can show its peak. The replaced global
// operator new and delete: include this in one file of a benchmark program only.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchKit {
inline std::atomic<long> allocations{0};
inline std::atomic<long> heapBytes{0};
inline std::atomic<long> heapPeak{0};

// Starts a new peak from what the heap holds now; HeapPeakSince gives how far it rose above it.
inline long ResetHeapPeak() {
  const long now = heapBytes.load(std::memory_order_relaxed);
  heapPeak.store(now, std::memory_order_relaxed);
  return now;
}
inline long HeapPeakSince(long start) { return heapPeak.load(std::memory_order_relaxed) - start; }

inline void CountAllocation(void* p) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const long now = heapBytes.fetch_add(static_cast<long>(::malloc_usable_size(p)), std::memory_order_relaxed) +
                   static_cast<long>(::malloc_usable_size(p));
  long peak = heapPeak.load(std::memory_order_relaxed);
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
inline void CountRelease(void* p) {
  if (p) heapBytes.fetch_sub(static_cast<long>(::malloc_usable_size(p)), std::memory_order_relaxed);
}
}  // namespace BenchKit

// Not inlined: g++ would otherwise pair malloc and free with new and delete and warn.
[[gnu::noinline]] void* operator new(std::size_t n) {
  if (void* p = std::malloc(n ? n : 1)) {
    BenchKit::CountAllocation(p);
    return p;
  }
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  BenchKit::CountRelease(p);
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  BenchKit::CountRelease(p);
  std::free(p);
}
