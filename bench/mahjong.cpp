// Mahjong's hot paths on the full 144-tile level of the pack: one solvability check of a dealt
// board (well under a millisecond is the goal), and a whole reshuffle of the full board, re-deals
// and checks until one clears (a few milliseconds).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/MiniGames/Mahjong/Deal.h"
#include "game/MiniGames/Mahjong/Level.h"
#include "game/MiniGames/Mahjong/Rules.h"
#include "game/MiniGames/Mahjong/Solver/Solver.h"
#include "game/Playkit/Random.h"

namespace {

namespace Mj = MiniGames::Mahjong;

Mj::Level FullLevel() {
  std::ifstream in(std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Main/mahjong/mahjong_level_3.json");
  const nlohmann::json j = nlohmann::json::parse(in);
  Mj::Level level;
  for (const auto& p : j["layout"]) level.layout.push_back({p["row"], p["col"], p["layer"]});
  level.pairIndices = j["pairIndices"].get<std::vector<int>>();
  return level;
}

void BM_SolvabilityCheckFullBoard(benchmark::State& state) {
  Playkit::Random random(1);
  Mj::Rules rules(FullLevel(), Mj::DefaultCatalogue(), random);
  Mj::Solver::Solver solver;
  bool solvable = false;
  for (auto _ : state) {
    solvable = solver.GetIsSolvable(rules.Board());
    benchmark::DoNotOptimize(solvable);
  }
  if (!solvable) state.SkipWithError("the saved deal did not clear");
}
BENCHMARK(BM_SolvabilityCheckFullBoard)->Unit(benchmark::kMicrosecond);

void BM_ReshuffleFullBoard(benchmark::State& state) {
  Playkit::Random random(2);
  Mj::Rules rules(FullLevel(), Mj::DefaultCatalogue(), random);
  int failures = 0;
  for (auto _ : state) {
    const Mj::AttemptResult result = rules.Reshuffle(1000);
    failures += result.isSolvable ? 0 : 1;
    state.counters["checks"] = result.checks;
  }
  if (failures > 0) state.SkipWithError("a reshuffle found no clearable re-deal");
}
BENCHMARK(BM_ReshuffleFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
