/*
 * Holds one position of the solver's search and produces the positions one slide away. Populate
 * loads the cells and derives the blank's index and the id; GetMoves then copies the board for
 * each allowed slide, and each copy refers back to its parent by id. BlankIndex has to match the
 * cells, since moves are worked out from it without a search.
 */
#include "game/MiniGames/TileSlide/Solver/Board.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace MiniGames::TileSlide::Solver {

Board::Board(int size, Heuristic h) : boardSize(size), boardSizeSq(size * size), heuristic(h) {
  if (size < 3 || size > MaxSize) throw std::invalid_argument(fmt::format("board size {} is not 3 or 4", size));
}

void Board::Populate(std::span<const std::uint8_t> indices) {
  if (static_cast<int>(indices.size()) != boardSizeSq)
    throw std::invalid_argument(fmt::format("{} cells for a board of {}", indices.size(), boardSizeSq));
  for (int i = 0; i < boardSizeSq; ++i) {
    if (indices[static_cast<std::size_t>(i)] >= boardSizeSq)
      throw std::invalid_argument(fmt::format("cell {} holds {}, no tile of the board", i, indices[static_cast<std::size_t>(i)]));
    cells[static_cast<std::size_t>(i)] = indices[static_cast<std::size_t>(i)];
  }
  BlankIndex = GetBlankIndex();
  Id = GetHashCode();
}

int Board::GetBlankIndex() const {
  int blank = 0;
  for (int i = 0; i < boardSizeSq; ++i)
    if (cells[static_cast<std::size_t>(i)] == 0) blank = i;
  return blank;
}

bool Board::GetIsCompleted() const {
  for (int i = 0; i < boardSizeSq - 1; ++i)
    if (cells[static_cast<std::size_t>(i)] != i + 1) return false;
  return true;
}

// Directions name the blank's travel, and the one that would undo the last slide is left out. On a
// 3 by 3 board with the blank at index 5 (row 1, column 2) after a Right, only Up and Down remain.
std::vector<Board> Board::GetMoves() const {
  std::vector<Board> moves;
  moves.reserve(4);
  const int row = BlankIndex / boardSize;
  const int col = BlankIndex % boardSize;
  if (col > 0 && lastDirection != MoveDirection::Right)
    moves.push_back(CreateMovedInstance(row, col, row, col - 1, MoveDirection::Left));
  if (col < boardSize - 1 && lastDirection != MoveDirection::Left)
    moves.push_back(CreateMovedInstance(row, col, row, col + 1, MoveDirection::Right));
  if (row > 0 && lastDirection != MoveDirection::Down)
    moves.push_back(CreateMovedInstance(row, col, row - 1, col, MoveDirection::Up));
  if (row < boardSize - 1 && lastDirection != MoveDirection::Up)
    moves.push_back(CreateMovedInstance(row, col, row + 1, col, MoveDirection::Down));
  return moves;
}

Board Board::CreateMovedInstance(int row, int col, int toRow, int toCol, MoveDirection moveDirection) const {
  Board moved = *this;
  moved.Referrer = Id;
  moved.Move(row, col, toRow, toCol, moveDirection);
  // The id and the distance depend on the cells, so they are worked out after Move.
  moved.Id = moved.GetHashCode();
  if (heuristic == Heuristic::Manhattan) moved.Distance = moved.CalcManhattanDistance();
  return moved;
}

// Swaps the blank with the tile in the target cell; the id is left for the caller to renew.
void Board::Move(int row, int col, int toRow, int toCol, MoveDirection moveDirection) {
  const auto from = static_cast<std::size_t>(toRow * boardSize + toCol);
  CellValue = cells[from];
  cells[from] = 0;
  cells[static_cast<std::size_t>(row * boardSize + col)] = CellValue;
  lastDirection = moveDirection;
  BlankIndex = toRow * boardSize + toCol;
}

std::int32_t Board::GetHashCode() const {
  // Wraps like the 32-bit arithmetic it is defined in; unsigned, so the wrap is defined here too.
  std::uint32_t h = 17;
  for (int i = 0; i < boardSizeSq; ++i) h = h * 23u + cells[static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(h);
}

// Packs each cell into 4 bits, enough for 0 to 15, so 16 cells fill the 64 bits exactly and
// different boards of one size never share a key, as they can a 32-bit hash. The solved 3 by 3
// board gives hexadecimal 123456780.
std::uint64_t Board::GetKey() const {
  std::uint64_t key = 0;
  for (int i = 0; i < boardSizeSq; ++i) key = (key << 4) | cells[static_cast<std::size_t>(i)];
  return key;
}

int Board::CalcManhattanDistance() const {
  int distance = 0;
  for (int i = 0; i < boardSizeSq; ++i) {
    const int v = cells[static_cast<std::size_t>(i)];
    // With the blank left out, a slide changes the sum by exactly 1, so the sum never exceeds the
    // slides still needed.
    if (v == 0) continue;
    const int r = i / boardSize;
    const int c = i % boardSize;
    // Tile 8 in cell 2 of a 3 by 3 board stands at row 0, column 2; its home is row 2, column 1,
    // so it adds 1 + 2 = 3.
    distance += std::abs(c - (v - 1) % boardSize) + std::abs((v - 1) / boardSize - r);
  }
  return distance;
}

std::string Board::DebugDump() const {
  std::string text = fmt::format("id {} referrer {}\n", Id, Referrer);
  for (int r = 0; r < boardSize; ++r) {
    for (int c = 0; c < boardSize; ++c) text += fmt::format("{:02} ", cells[static_cast<std::size_t>(r * boardSize + c)]);
    text += '\n';
  }
  return text;
}

}  // namespace MiniGames::TileSlide::Solver
