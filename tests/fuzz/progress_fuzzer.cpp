// libFuzzer entry point for the reader of "player_progress.json".
#include "tests/fuzz/FuzzLog.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/PlayerReaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PlayerFuzz::QuietLog();
  return 0;
}

SEEKSCAPE_FUZZ_CHECK(PlayerFuzz::CheckProgress)
