#include "game/MiniGames/BlockSlide/Solver/Solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace MiniGames::BlockSlide::Solver {

namespace {

struct Node {
  Board board;
  int moveCount;
  std::ptrdiff_t previous;
};

}  // namespace

std::optional<BoardSolution> Solver::Solve(const Board& initialBoard, std::stop_token stop, SolveStats* stats) {
  // The node store is the queue: breadth-first order is the order nodes were added.
  std::vector<Node> nodes;
  nodes.reserve(1024);
  std::unordered_set<std::uint64_t> visited;
  visited.reserve(1024);
  nodes.push_back({initialBoard, 0, -1});
  std::size_t head = 0;
  auto report = [&] {
    if (stats) *stats = {head, nodes.size()};
  };
  for (; head < nodes.size(); ++head) {
    if (stop.stop_requested()) {
      report();
      return std::nullopt;
    }
    if (nodes[head].board.GetIsCompleted()) {
      BoardSolution solution;
      solution.MoveCount = nodes[head].moveCount;
      for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(head); at >= 0; at = nodes[static_cast<std::size_t>(at)].previous)
        solution.Moves.push_back(nodes[static_cast<std::size_t>(at)].board);
      std::reverse(solution.Moves.begin(), solution.Moves.end());
      report();
      return solution;
    }
    const int moveCount = nodes[head].moveCount + 1;
    for (Board& child : nodes[head].board.GetMoves()) {
      if (!visited.insert(child.GetKey()).second) continue;
      nodes.push_back({std::move(child), moveCount, static_cast<std::ptrdiff_t>(head)});
    }
  }
  report();
  return std::nullopt;
}

}  // namespace MiniGames::BlockSlide::Solver
