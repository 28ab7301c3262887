// Match-3 on the largest demo board (8 x 8 with blocks, locks and grey cells): the candidate search
// of a settled board, and a full resolution of the strongest swap (its clears, the refill and any
// cascades, stepped at 60 frames a second until the board has settled). Both must stay far below
// a frame (16 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/e2e/Match3Plan.h"

namespace {

namespace M3 = MiniGames::Match3;

struct Game {
  Playkit::Random random{1234};
  std::unique_ptr<M3::Rules> rules;
  Game() {
    const M3::Level level = E2e::Match3::ReadLevel(SEEKSCAPE_CONTENT_DIR, "match3_level_8");
    rules = std::make_unique<M3::Rules>(level, E2e::Match3::ReadSettings(SEEKSCAPE_CONTENT_DIR), random);
    rules->FillTargets(3);
    rules->Start();
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 60 * 60 && !(rules->GetIsSettled() && !rules->GetIsNoMoreMatchesRunning()); ++i) rules->Advance(1.0f / 60);
  }
};

void CandidateSearch(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.rules->FindAllAvailableMatches();
    benchmark::DoNotOptimize(game.rules->AvailableMatches().size());
  }
}
BENCHMARK(CandidateSearch)->Unit(benchmark::kMicrosecond);

void FullResolution(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Game game;
    const M3::TilePair pair = game.rules->AvailableMatches().front();
    const M3::Tile a = *game.rules->GetBoard().Find(pair.first);
    const M3::Tile b = *game.rules->GetBoard().Find(pair.second);
    state.ResumeTiming();
    game.rules->Press(a.row, a.col);
    game.rules->Over(b.row, b.col);
    game.rules->Release();
    game.rules->Advance(1.0f / 60);
    game.Settle();
    benchmark::DoNotOptimize(game.rules->Score());
  }
}
BENCHMARK(FullResolution)->Unit(benchmark::kMicrosecond);

}  // namespace
