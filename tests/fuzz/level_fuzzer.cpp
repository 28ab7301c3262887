// libFuzzer entry point for one of the mini-game level readers, chosen by SEEKSCAPE_LEVEL_CHECK
// (LevelFuzz::CheckMatch3, ...): the targets fuzz_level_<game> of CMakeLists.txt.
#include <memory>

#include "tests/fuzz/FuzzLog.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/LevelReaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PlayerFuzz::QuietLog();
  // The levels' assets come from the source tree's content pack, for the whole run.
  static const auto pack = std::make_unique<LevelFuzz::Pack>(SEEKSCAPE_FUZZ_CONTENT);
  return 0;
}

SEEKSCAPE_FUZZ_CHECK(SEEKSCAPE_LEVEL_CHECK)
