/*
 * Keeps the nodes in one growing vector, linked to their predecessors by index, while a priority
 * queue picks the next one to expand by distance. Solve takes the closest board; when it is home,
 * the links are walked back to the start and reversed, otherwise the children with new keys are
 * queued. A start that is already home gives zero moves and one board.
 */
#include "game/MiniGames/TileSlide/Solver/Solver.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_set>

namespace MiniGames::TileSlide::Solver {

namespace {

struct Node {
  Board board;
  int moveCount;
  std::ptrdiff_t previous;  // index into the node store; -1 for the start
};

struct OpenEntry {
  int distance;
  std::size_t order;  // first queued first among equal distances: the search repeats exactly
  std::size_t node;
  // std::greater turns the queue into a min-heap through this operator: of two entries at distance
  // 6 with orders 3 and 9, the one with order 3 comes out first.
  bool operator>(const OpenEntry& other) const {
    return distance != other.distance ? distance > other.distance : order > other.order;
  }
};

}  // namespace

std::optional<BoardSolution> Solver::Solve(const Board& initialBoard, std::stop_token stop, std::size_t nodeLimit,
                                           SolveStats* stats) {
  std::vector<Node> nodes;
  nodes.reserve(1024);
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open;
  std::unordered_set<std::uint64_t> visited;
  visited.reserve(1024);

  nodes.push_back({initialBoard, 0, -1});
  open.push({initialBoard.Distance, 0, 0});
  std::size_t order = 1;
  std::size_t expanded = 0;
  auto report = [&] {
    if (stats) *stats = {expanded, nodes.size()};
  };

  while (!open.empty()) {
    if (stop.stop_requested() || nodes.size() > nodeLimit) {
      report();
      return std::nullopt;
    }
    const std::size_t current = open.top().node;
    open.pop();
    if (nodes[current].board.GetIsCompleted()) {
      BoardSolution solution;
      solution.MoveCount = nodes[current].moveCount;
      solution.Moves.reserve(static_cast<std::size_t>(solution.MoveCount) + 1);
      for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(current); at >= 0; at = nodes[static_cast<std::size_t>(at)].previous)
        solution.Moves.push_back(nodes[static_cast<std::size_t>(at)].board);
      std::reverse(solution.Moves.begin(), solution.Moves.end());
      report();
      return solution;
    }
    ++expanded;
    std::vector<Board> children = nodes[current].board.GetMoves();
    std::stable_sort(children.begin(), children.end(),
                     [](const Board& a, const Board& b) { return a.Distance < b.Distance; });
    const int moveCount = nodes[current].moveCount + 1;
    for (Board& child : children) {
      // The first path to reach a board keeps it, even when a later one would be shorter.
      if (!visited.insert(child.GetKey()).second) continue;
      // Read before the next line moves the child away. That push_back may also reallocate the
      // store, which is why nodes are held by index and not by reference.
      const int distance = child.Distance;
      nodes.push_back({std::move(child), moveCount, static_cast<std::ptrdiff_t>(current)});
      open.push({distance, order++, nodes.size() - 1});
    }
  }
  report();
  return std::nullopt;
}

}  // namespace MiniGames::TileSlide::Solver
