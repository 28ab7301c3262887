#pragma once
// Greedy best-first search back to the home arrangement: nodes are taken by their Manhattan
// distance alone, so the path is valid but not the shortest. Boards are told apart by their exact
// cells, never by their hash, and the search gives up after a bounded number of nodes.
#include <cstddef>
#include <optional>
#include <stop_token>
#include <vector>

#include "game/MiniGames/TileSlide/Solver/Board.h"

namespace MiniGames::TileSlide::Solver {

struct BoardSolution {
  int MoveCount = 0;
  // MoveCount + 1 boards in play order: the start board first, the home board last.
  std::vector<Board> Moves;
};

struct SolveStats {
  std::size_t nodesExpanded = 0;
  std::size_t nodesQueued = 0;
};

class Solver {
 public:
  // Beyond every 3 x 3 arrangement (181,440) and far beyond what a greedy 4 x 4 search needs.
  static constexpr std::size_t DefaultNodeLimit = 4'000'000;

  // None when home cannot be reached, when the node limit is met or when stop is requested (looked
  // at once per node taken from the open list).
  static std::optional<BoardSolution> Solve(const Board& initialBoard, std::stop_token stop = {},
                                            std::size_t nodeLimit = DefaultNodeLimit, SolveStats* stats = nullptr);
};

}  // namespace MiniGames::TileSlide::Solver
