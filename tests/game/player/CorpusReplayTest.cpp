// Replays the kept fuzz corpus of the three readers (tests/data/player_corpus/<kind>/): every
// input is read without a crash, and whatever was read writes and reads back the same.
#include <gtest/gtest.h>

#include "testkit/CorpusReplay.h"
#include "tests/fuzz/PlayerReaders.h"

namespace {

TEST(CorpusReplay, Profiles) { Testkit::ReplayCorpus("player_corpus/profiles", PlayerFuzz::CheckProfiles); }
TEST(CorpusReplay, Settings) { Testkit::ReplayCorpus("player_corpus/settings", PlayerFuzz::CheckSettings); }
TEST(CorpusReplay, Progress) { Testkit::ReplayCorpus("player_corpus/progress", PlayerFuzz::CheckProgress); }

}  // namespace
