// libFuzzer entry point for the reader of `--input-script` files and the script player.
#include "tests/fuzz/FuzzLog.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/InputScripts.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PlayerFuzz::QuietLog();
  return 0;
}

SEEKSCAPE_FUZZ_CHECK(InputScriptFuzz::CheckInputScript)
