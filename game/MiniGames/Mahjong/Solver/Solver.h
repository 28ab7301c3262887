#pragma once
// The greedy solvability check: on a copy of the board, take every pair the best pairing of the
// free tiles forms, all at once, and repeat until the board is empty (solvable) or no pair is left
// (not, by this order). All pairs of a pass are free together and removing tiles never blocks
// another, so the recorded pairs, taken one by one in order, are a legal game. Being greedy it can
// say no to a board that another order would clear.
#include <vector>

#include "game/MiniGames/Mahjong/Board.h"

namespace MiniGames::Mahjong::Solver {

class Solver {
 public:
  // The board's own grid and list stay as they are; only the tiles' scratch marks change.
  bool GetIsSolvable(const TilesBase& source);
  // Every pair the last check removed, in removal order.
  const std::vector<TilePair>& Pairs() const { return pairs_; }
  // For each pair of the last check, in order: the copies per face of the first tile's set (4 or
  // 1) and the places of both tiles in `source`'s list (at a level's start, the layout indices).
  std::vector<int> GetPairIndices(const TilesBase& source) const;

 private:
  std::vector<TilePair> pairs_;
};

}  // namespace MiniGames::Mahjong::Solver
