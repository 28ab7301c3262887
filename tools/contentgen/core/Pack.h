#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/core/Generator.h"

namespace ContentGen {

// The build step: generate the whole pack into a folder that several build folders share.
struct PackOptions {
  std::filesystem::path descriptions;  // the folder of *.json descriptions
  std::filesystem::path output;        // replaced as a whole when anything changed
  std::filesystem::path emojiFont = kDefaultEmojiFont;
  std::filesystem::path textFont = kDefaultTextFont;
  std::vector<std::filesystem::path> sources;  // the generator's own sources, part of the stamp
  bool force = false;
  unsigned threads = 0;  // 0: one per core; the output does not depend on it
};

struct PackResult {
  bool generated = false;  // false: the stamp matched and nothing was written
  std::string stamp;
  size_t files = 0;
};

// The stamp file inside the output folder; the pack copy leaves it out.
inline constexpr const char* kStampFile = ".contentgen-stamp";

// A hash of everything the output depends on: descriptions, generator sources, the font.
std::string InputsStamp(const PackOptions& options);

// Under an exclusive lock on `<output>.lock` (the one the pack copy also takes): when the stamp
// differs, generates into a fresh temporary folder and swaps it in with renames, so another
// build never sees a half-written pack and a failed run leaves the old one in place.
PackResult BuildPack(const PackOptions& options);

}  // namespace ContentGen
