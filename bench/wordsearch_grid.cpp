// The word search grid as a level starts it (10 x 10, eight of eleven words, the acceptance
// test), and as the level tool tries seed after seed. The screen makes it once before the first
// frame it shows, so it should stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/MiniGames/WordSearch/GridGenerator.h"

namespace {

namespace Ws = MiniGames::WordSearch;

Ws::GridSpec Spec() {
  Ws::GridSpec spec;
  spec.maxRows = 10;
  spec.maxCols = 10;
  spec.maxWords = 8;
  spec.words = {"MAINE", "AUGUSTA", "ANCHOR", "LOBSTER", "COMPASS", "LIGHTHOUSE", "CRAB", "ROPE", "SAILBOAT", "SEAGULL", "KEY"};
  return spec;
}

void BM_GenerateLevelGrid(benchmark::State& state) {
  const Ws::GridSpec spec = Spec();
  std::int32_t seed = 1;
  for (auto _ : state) {
    MiniGames::SeededRandom random(seed++);
    Ws::Generated out = Ws::Generate(spec, random);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_GenerateLevelGrid)->Unit(benchmark::kMicrosecond);

void BM_CountSolutionsOfEveryWord(benchmark::State& state) {
  const Ws::GridSpec spec = Spec();
  MiniGames::SeededRandom random(2718);
  const Ws::Generated out = Ws::Generate(spec, random);
  for (auto _ : state) {
    int total = 0;
    for (const Ws::GridWord& word : out.words) total += Ws::CountSolutions(out.grid, word.word);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_CountSolutionsOfEveryWord)->Unit(benchmark::kMicrosecond);

}  // namespace
