// Large blocks stay blocks of their own, also after a larger one was freed (which by default
// moves glibc's threshold up, so the next ones would come from the heap).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// A block of `bytes`, written to so that it is really made, and whether the heap mapped it apart.
bool GetIsMappedApart(std::size_t bytes) {
  const std::size_t before = mallinfo2().hblks;
  void* volatile block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  const bool apart = mallinfo2().hblks == before + 1;
  std::free(block);
  return apart;
}
#endif

TEST(Memory, LargeBlocksAreMappedApartAfterALargerOneWasFreed) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  Engine::Memory::KeepLargeBlocksApart();
  void* volatile picture = std::malloc(8 << 20);
  std::memset(picture, 1, 8 << 20);
  std::free(picture);
  EXPECT_TRUE(GetIsMappedApart(256 * 1024));
  EXPECT_TRUE(GetIsMappedApart(128 * 1024));
  EXPECT_FALSE(GetIsMappedApart(64 * 1024)) << "small blocks stay in the heap";
#else
  GTEST_SKIP() << "glibc's own allocator only";
#endif
}

}  // namespace
