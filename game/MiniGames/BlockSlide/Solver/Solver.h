#pragma once
// Breadth-first search over full-length slides until the key's way out is clear: the path has the
// fewest slides, the first such path in move-generation order.
#include <cstddef>
#include <optional>
#include <stop_token>
#include <vector>

#include "game/MiniGames/BlockSlide/Solver/Board.h"

namespace MiniGames::BlockSlide::Solver {

struct BoardSolution {
  int MoveCount = 0;
  // MoveCount + 1 boards in play order, the start board first; each later board carries the slide
  // that leads to it (blockIndex, blockDirection, blockDistance).
  std::vector<Board> Moves;
};

struct SolveStats {
  std::size_t statesExpanded = 0;
  std::size_t statesSeen = 0;
};

class Solver {
 public:
  // None when the way out can never be cleared or when stop is requested (looked at once per
  // board taken from the queue).
  static std::optional<BoardSolution> Solve(const Board& initialBoard, std::stop_token stop = {},
                                            SolveStats* stats = nullptr);
};

}  // namespace MiniGames::BlockSlide::Solver
