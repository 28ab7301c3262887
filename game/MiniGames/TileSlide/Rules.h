#pragma once
// The sliding-tile board as rules: which tile stands on which cell (row 0 at the top), which tiles
// can slide, the scramble walk, the tiles at home. The screen animates what these decide.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/MiniGames/SeededRandom.h"

namespace MiniGames::TileSlide {

struct Cell {
  int row = 0;
  int col = 0;
  bool operator==(const Cell&) const = default;
};

class Rules {
 public:
  // Every tile at home, the gap in the bottom-right cell. n is 3 or 4 (else std::invalid_argument).
  explicit Rules(int n);

  int Size() const { return n_; }
  int TileCount() const { return n_ * n_ - 1; }
  // The tile on the cell, 0 for the gap or a cell off the board.
  int ValueAt(Cell cell) const;
  Cell CellOf(int value) const;
  static Cell HomeOf(int value, int n) { return {(value - 1) / n, (value - 1) % n}; }
  bool GetIsInBounds(Cell cell) const { return cell.row >= 0 && cell.row < n_ && cell.col >= 0 && cell.col < n_; }
  bool GetIsEmpty(Cell cell) const { return GetIsInBounds(cell) && ValueAt(cell) == 0; }
  // The empty cell next to the tile, looked for above, below, left, right; none when it is locked.
  std::optional<Cell> GetTarget(int value) const;
  bool GetCanMove(int value) const { return GetTarget(value).has_value(); }
  // Slides the tile into the gap next to it; false (nothing changes) when there is none.
  bool Move(int value);

  int AtHomeCount() const;
  bool GetIsCompleted() const { return AtHomeCount() == TileCount(); }
  // Row by row from the top-left, 0 for the gap.
  std::vector<std::uint8_t> Arrangement() const { return cells_; }
  // Puts the tiles as an arrangement says; a list that is not a permutation of the board's values
  // throws std::invalid_argument.
  void SetArrangement(const std::vector<std::uint8_t>& arrangement);

  // A tile that can slide, drawn from the movable ones (in value order, shuffled lazily), never
  // lastValue (the tile moved last) unless it is the only one.
  int GetRandomMovableTile(int lastValue, SeededRandom& random) const;

 private:
  int n_;
  std::vector<std::uint8_t> cells_;
};

}  // namespace MiniGames::TileSlide
