// Replays the kept fuzz corpus of the input script reader (tests/data/input_script_corpus/): every
// script is read without a crash, a refused one names a line of it, and an accepted one plays to
// its end on the engine's clock (tests/fuzz/InputScripts.h).
#include <gtest/gtest.h>

#include "testkit/CorpusReplay.h"
#include "tests/fuzz/InputScripts.h"

TEST(InputScriptCorpusReplay, EveryScriptIsReadAndPlayed) {
  Testkit::ReplayCorpus("input_script_corpus", InputScriptFuzz::CheckInputScript);
}
