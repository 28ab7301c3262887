// Replays the kept fuzz corpus of the three readers (tests/data/player_corpus/<kind>/): every
// input is read without a crash, and whatever was read writes and reads back the same.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fuzz/PlayerReaders.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {

void Replay(const std::string& kind, std::string (*check)(std::string_view)) {
  const auto folder = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "tests" / "data" / "player_corpus" / kind;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    ++inputs;
    EXPECT_EQ(check(PlayerTest::ReadText(entry.path())), "") << entry.path();
  }
  EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

TEST(CorpusReplay, Profiles) { Replay("profiles", PlayerFuzz::CheckProfiles); }
TEST(CorpusReplay, Settings) { Replay("settings", PlayerFuzz::CheckSettings); }
TEST(CorpusReplay, Progress) { Replay("progress", PlayerFuzz::CheckProgress); }

}  // namespace
