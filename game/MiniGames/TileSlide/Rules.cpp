/*
 * Keeps the sliding board as one row-by-row list of values, with 0 as the gap. Moves and random
 * picks rest on GetTarget, which finds the gap beside a tile. The list stays a permutation of 0 to
 * n*n-1, so there is exactly one gap.
 */
#include "game/MiniGames/TileSlide/Rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/Playkit/EnumerableEx.h"

namespace MiniGames::TileSlide {

Rules::Rules(int n) : n_(n) {
  if (n < 3 || n > 4) throw std::invalid_argument("a sliding-tile board is 3 or 4 cells wide, not " + std::to_string(n));
  cells_.resize(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n * n - 1; ++i) cells_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  cells_.back() = 0;
}

int Rules::ValueAt(Cell cell) const {
  return GetIsInBounds(cell) ? cells_[static_cast<std::size_t>(cell.row * n_ + cell.col)] : 0;
}

// The value has to be on the board, or the index would point past the last cell; GetTarget checks
// the range before it calls this.
Cell Rules::CellOf(int value) const {
  const auto it = std::find(cells_.begin(), cells_.end(), static_cast<std::uint8_t>(value));
  const int index = static_cast<int>(it - cells_.begin());
  return {index / n_, index % n_};
}

std::optional<Cell> Rules::GetTarget(int value) const {
  if (value < 1 || value > TileCount()) return std::nullopt;
  const Cell at = CellOf(value);
  for (const Cell next : {Cell{at.row - 1, at.col}, Cell{at.row + 1, at.col}, Cell{at.row, at.col - 1}, Cell{at.row, at.col + 1}})
    if (GetIsEmpty(next)) return next;
  return std::nullopt;
}

bool Rules::Move(int value) {
  const std::optional<Cell> target = GetTarget(value);
  if (!target) return false;
  const Cell from = CellOf(value);
  cells_[static_cast<std::size_t>(from.row * n_ + from.col)] = 0;
  cells_[static_cast<std::size_t>(target->row * n_ + target->col)] = static_cast<std::uint8_t>(value);
  return true;
}

// The gap is 0 and never equals i + 1, so the count tops out at TileCount, 8 on a 3 by 3 board.
int Rules::AtHomeCount() const {
  int count = 0;
  for (int i = 0; i < n_ * n_; ++i)
    if (cells_[static_cast<std::size_t>(i)] == i + 1) ++count;
  return count;
}

void Rules::SetArrangement(const std::vector<std::uint8_t>& arrangement) {
  std::vector<std::uint8_t> sorted = arrangement;
  std::sort(sorted.begin(), sorted.end());
  bool isPermutation = static_cast<int>(sorted.size()) == n_ * n_;
  // Sorted, a valid 3 by 3 list reads 0 to 8, so each value equals its index; a duplicate or an
  // outside value breaks that.
  for (std::size_t i = 0; isPermutation && i < sorted.size(); ++i) isPermutation = sorted[i] == i;
  if (!isPermutation) throw std::invalid_argument("the arrangement is no permutation of the board's tiles");
  cells_ = arrangement;
}

int Rules::GetRandomMovableTile(int lastValue, SeededRandom& random) const {
  std::vector<int> movable;
  for (int value = 1; value <= TileCount(); ++value)
    if (GetCanMove(value)) movable.push_back(value);
  // Passing over lastValue keeps a scramble from undoing its last slide. Even with the gap in a
  // corner two tiles can slide, so one is left.
  for (const int value : Playkit::EnumerableEx::Shuffle(movable, random))
    if (value != lastValue) return value;
  return movable.empty() ? 0 : movable.front();
}

}  // namespace MiniGames::TileSlide
