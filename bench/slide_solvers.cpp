// The two slide puzzles' solvers: the greedy sliding-tile search on 3 x 3 and 4 x 4 scrambles and
// the breadth-first block-slide search on the pack's hardest level (17 slides).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/BlockSlide/Solver/Solver.h"
#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/TileSlide/Solver/Solver.h"

namespace {

namespace TS = MiniGames::TileSlide::Solver;
namespace BS = MiniGames::BlockSlide::Solver;

TS::Board Scramble(int n, int steps, int seed) {
  MiniGames::SeededRandom random(seed);
  std::vector<std::uint8_t> home;
  for (int i = 1; i < n * n; ++i) home.push_back(static_cast<std::uint8_t>(i));
  home.push_back(0);
  TS::Board board(n, TS::Board::Heuristic::Manhattan);
  board.Populate(home);
  for (int i = 0; i < steps; ++i) {
    const auto moves = board.GetMoves();
    board = moves[static_cast<std::size_t>(random.Next(static_cast<int>(moves.size())))];
  }
  return board;
}

void TileSlideSolve(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TS::Board start = Scramble(n, n == 3 ? 60 : 200, 7);
  TS::SolveStats stats;
  for (auto _ : state) benchmark::DoNotOptimize(TS::Solver::Solve(start, {}, TS::Solver::DefaultNodeLimit, &stats));
  state.counters["nodes"] = static_cast<double>(stats.nodesQueued);
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(stats.nodesQueued), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TileSlideSolve)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

std::vector<BS::BlockPlacement> PackLevel(int number) {
  namespace fs = std::filesystem;
  const fs::path resources = fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
  std::ifstream in(resources / ("Levels.SE/Main/blockslide/blockslide_level_" + std::to_string(number) + ".json"));
  std::vector<BS::BlockPlacement> blocks;
  const nlohmann::json level = nlohmann::json::parse(in);
  for (const nlohmann::json& entry : level["gridLayout"]) {
    std::ifstream templateFile(resources / (entry["prefab"].get<std::string>() + ".json"));
    const nlohmann::json block = nlohmann::json::parse(templateFile)["$template"]["components"][2];
    blocks.push_back({entry["row"], entry["col"], block["width"], block["height"],
                      block["direction"].get<int>() == 1 ? BS::Block::Orientation::Vertical : BS::Block::Orientation::Horizontal,
                      block["type"] == "MiniGames.BlockSlide.Key"});
  }
  return blocks;
}

void BlockSlideSolve(benchmark::State& state, std::vector<BS::BlockPlacement> blocks) {
  BS::Board start;
  start.Populate(blocks);
  BS::SolveStats stats;
  int moves = 0;
  for (auto _ : state) {
    const auto solution = BS::Solver::Solve(start, {}, &stats);
    moves = solution ? solution->MoveCount : -1;
  }
  state.counters["moves"] = moves;
  state.counters["states"] = static_cast<double>(stats.statesSeen);
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(stats.statesExpanded), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(BlockSlideSolve, HardestPackLevel, PackLevel(3))->Unit(benchmark::kMillisecond);

}  // namespace
