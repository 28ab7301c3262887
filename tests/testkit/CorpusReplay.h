#pragma once
// Replays a kept fuzz corpus in the suites: every file of tests/data/<corpus>/ through the check
// its fuzz target runs (tests/fuzz/), each fault a test failure naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Testkit {

template <class Check>
void ReplayCorpus(const std::string& corpus, Check check) {
  const auto folder = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "tests" / "data" / corpus;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    ++inputs;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(check(std::string_view(text.str())), "") << entry.path();
  }
  EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

}  // namespace Testkit
