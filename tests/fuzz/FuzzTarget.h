#pragma once
// The libFuzzer entry point of one check: an input the check finds fault with aborts, with the
// fault on stderr, so the fuzzer keeps it as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define SEEKSCAPE_FUZZ_CHECK(check)                                                         \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {       \
    const std::string failure = check(std::string_view(reinterpret_cast<const char*>(data), size)); \
    if (!failure.empty()) {                                                                 \
      std::fprintf(stderr, "%s\n", failure.c_str());                                        \
      std::abort();                                                                         \
    }                                                                                       \
    return 0;                                                                               \
  }
