// Replays the kept fuzz corpus of the mini-game level readers (tests/data/level_corpus/<game>/):
// every input is read as its screen reads it without a crash, and what the reader accepts holds
// its rules' promises (tests/fuzz/LevelReaders.h).
#include <gtest/gtest.h>

#include "testkit/CorpusReplay.h"
#include "tests/fuzz/LevelReaders.h"

namespace {

class LevelCorpusReplay : public ::testing::Test {
 protected:
  // As in the fuzz targets: the source tree's content pack.
  LevelFuzz::Pack pack{std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content"};
};

TEST_F(LevelCorpusReplay, Match3) { Testkit::ReplayCorpus("level_corpus/match3", LevelFuzz::CheckMatch3); }
TEST_F(LevelCorpusReplay, WordSearch) { Testkit::ReplayCorpus("level_corpus/wordsearch", LevelFuzz::CheckWordSearch); }
TEST_F(LevelCorpusReplay, Tiles) { Testkit::ReplayCorpus("level_corpus/tiles", LevelFuzz::CheckTiles); }
TEST_F(LevelCorpusReplay, Mahjong) { Testkit::ReplayCorpus("level_corpus/mahjong", LevelFuzz::CheckMahjong); }
TEST_F(LevelCorpusReplay, Cards) { Testkit::ReplayCorpus("level_corpus/cards", LevelFuzz::CheckCards); }
TEST_F(LevelCorpusReplay, Jigsaw) { Testkit::ReplayCorpus("level_corpus/jigsaw", LevelFuzz::CheckJigsaw); }

}  // namespace
