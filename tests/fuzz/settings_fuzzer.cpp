// libFuzzer entry point for the reader of "player_settings.json".
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzLog.h"
#include "tests/fuzz/PlayerReaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PlayerFuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = PlayerFuzz::CheckSettings({reinterpret_cast<const char*>(data), size});
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
