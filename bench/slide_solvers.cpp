// The two slide puzzles' solvers: the greedy sliding-tile search on 3 x 3 and 4 x 4 scrambles, and
// the breadth-first block-slide search on the pack's levels and three hard boards of our own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/BlockSlide/Solver/Solver.h"
#include "game/MiniGames/SeededRandom.h"
#include "game/MiniGames/TileSlide/Solver/Solver.h"
#include "AllocationCount.h"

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

// Boards of a few letters a block: "H302k" is a horizontal block at row 3, column 0, two cells
// long, the key; "V123" a vertical one at row 1, column 2, three cells tall.
std::vector<BS::BlockPlacement> Blocks(std::initializer_list<const char*> codes) {
  std::vector<BS::BlockPlacement> blocks;
  for (const char* code : codes) {
    const bool vertical = code[0] == 'V';
    const int length = code[3] - '0';
    blocks.push_back({code[1] - '0', code[2] - '0', vertical ? 1 : length, vertical ? length : 1,
                      vertical ? BS::Block::Orientation::Vertical : BS::Block::Orientation::Horizontal, code[4] == 'k'});
  }
  return blocks;
}

// The hard boards, found by a search over random layouts: the one farthest from its way out (30
// slides, few states), a wide one (14 slides past 83,000 states) and one whose key is shut in for
// good, so the search walks all its 200,000 states.
const std::vector<BS::BlockPlacement> Deep = Blocks({"H302k", "V452", "H402", "H213", "H532", "H503", "H042", "H002", "H142",
                                                      "V032", "V252", "V242", "V102", "V322"});
const std::vector<BS::BlockPlacement> Wide = Blocks({"H302k", "V012", "H532", "V222", "V242", "V353", "V132", "H512", "H142",
                                                      "V402", "H422", "H042"});
const std::vector<BS::BlockPlacement> ShutIn = Blocks({"H302k", "H342", "H422", "H032", "H232", "V022", "V102", "H542", "V412",
                                                        "H132", "V052"});

// states/s counts the states taken from the queue; peak MB is what the heap held at most during
// one search, above what it held before.
void BlockSlideSolve(benchmark::State& state, std::vector<BS::BlockPlacement> blocks) {
  BS::Board start;
  start.Populate(blocks);
  BS::SolveStats stats;
  const long before = BenchKit::ResetHeapPeak();
  benchmark::DoNotOptimize(BS::Solver::Solve(start, {}, &stats));
  const long peak = BenchKit::HeapPeakSince(before);
  int moves = 0;
  for (auto _ : state) {
    const auto solution = BS::Solver::Solve(start, {}, &stats);
    moves = solution ? solution->MoveCount : -1;
  }
  state.counters["moves"] = moves;
  state.counters["states"] = static_cast<double>(stats.statesSeen);
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(stats.statesExpanded), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

BENCHMARK_CAPTURE(BlockSlideSolve, PackLevel1, PackLevel(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BlockSlideSolve, PackLevel2, PackLevel(2))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BlockSlideSolve, HardestPackLevel, PackLevel(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BlockSlideSolve, Deep, Deep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BlockSlideSolve, Wide, Wide)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BlockSlideSolve, ShutIn, ShutIn)->Unit(benchmark::kMillisecond);

}  // namespace
