// The solitaire solver over a thousand seeded deals of the demo levels (five hundred seeds of each
// table): time per deal (mean and worst), positions visited and the most memory one search held.
// A search that reaches its node budget is an error: every demo deal must be decided, so no
// solvable deal is ever cut short.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Loomlog/LogManager.h"
#include "game/Loomlog/LogSystem.h"
#include "game/MiniGames/Solitaire/Solver/Solver.h"
#include "game/MiniGames/SolitaireBase/LevelJson.h"

namespace {

namespace Solver = MiniGames::Solitaire::Solver;

std::vector<MiniGames::Solitaire::Level> DemoLevels() {
  std::vector<MiniGames::Solitaire::Level> levels;
  for (const char* name : {"solitaire_level_1.json", "solitaire_level_2.json"}) {
    std::ifstream in(std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Main/solitaire" / name);
    levels.push_back(MiniGames::SolitaireBase::ReadSolitaireLevel(nlohmann::json::parse(in)));
    levels.back().steps.clear();
  }
  return levels;
}

void BM_SolitaireSolverDemoDeals(benchmark::State& state) {
  Loomlog::LogManager::Initialize({{"bench", "--log-level", "Warning"}});
  const std::vector<MiniGames::Solitaire::Level> levels = DemoLevels();
  constexpr int kSeedsPerLevel = 500;
  for (auto _ : state) {
    double totalSeconds = 0, worstSeconds = 0;
    std::int64_t nodes = 0, worstNodes = 0;
    std::size_t peakBytes = 0;
    int solvable = 0, deals = 0;
    for (const MiniGames::Solitaire::Level& demo : levels) {
      for (int seed = 1; seed <= kSeedsPerLevel; ++seed) {
        MiniGames::Solitaire::Level level = demo;
        level.seed = seed;
        Solver::SearchStats stats;
        const auto start = std::chrono::steady_clock::now();
        const auto solution = Solver::GetSolution(level, MiniGames::SolitaireBase::StandardSuits(), {}, &stats);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(solution);
        if (stats.budgetReached) {
          state.SkipWithError(("seed " + std::to_string(seed) + " reached the node budget").c_str());
          return;
        }
        ++deals;
        solvable += solution ? 1 : 0;
        totalSeconds += seconds;
        worstSeconds = std::max(worstSeconds, seconds);
        nodes += stats.nodesVisited;
        worstNodes = std::max(worstNodes, stats.nodesVisited);
        peakBytes = std::max(peakBytes, stats.peakBytes);
      }
    }
    state.counters["deals"] = deals;
    state.counters["solvable"] = solvable;
    state.counters["ms_per_deal_mean"] = 1000 * totalSeconds / deals;
    state.counters["ms_per_deal_worst"] = 1000 * worstSeconds;
    state.counters["nodes_mean"] = static_cast<double>(nodes) / deals;
    state.counters["nodes_worst"] = static_cast<double>(worstNodes);
    state.counters["peak_MB"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_SolitaireSolverDemoDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
