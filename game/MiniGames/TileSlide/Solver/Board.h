#pragma once
// One state of the sliding-tile search: an n x n board (3 or 4) with one gap. Cells are bytes in
// row-major order from the top-left; 0 is the gap and v the tile whose home is cell v - 1.
// A board is not changed once it is moved, hashed and measured; the search and its result share
// boards by value.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace MiniGames::TileSlide::Solver {

class Board {
 public:
  enum class Heuristic { Discrete = 0, Hamming = 1, Manhattan = 2 };
  // The direction the gap moves.
  enum class MoveDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
  static constexpr int MaxSize = 4;

  Board(int boardSize, Heuristic heuristic);

  // Reads the board row by row (0 for the gap). A list of the wrong length, a size outside 3..4 or
  // a value that is no tile of the board throws std::invalid_argument.
  void Populate(std::span<const std::uint8_t> indices);
  bool GetIsCompleted() const;
  // The boards one gap move away, in the order Left, Right, Up, Down, never undoing the last move.
  std::vector<Board> GetMoves() const;
  Board CreateMovedInstance(int row, int col, int toRow, int toCol, MoveDirection moveDirection) const;
  void Move(int row, int col, int toRow, int toCol, MoveDirection moveDirection);

  // The board's own hash (it collides: the search never uses it as the board's identity).
  std::int32_t GetHashCode() const;
  // The cells packed four bits each: two boards are the same board exactly when their keys are.
  std::uint64_t GetKey() const;
  int CalcManhattanDistance() const;
  // "id <Id> referrer <Referrer>", then a row a line, each cell as two digits and a blank.
  std::string DebugDump() const;

  int GetBoardSize() const { return boardSize; }
  std::uint8_t GetCell(int index) const { return cells[static_cast<std::size_t>(index)]; }
  MoveDirection GetLastDirection() const { return lastDirection; }

  int Distance = 0;
  int BlankIndex = 0;
  std::uint8_t CellValue = 0;
  std::int32_t Id = 0;
  std::int32_t Referrer = 0;

 private:
  int GetBlankIndex() const;

  int boardSize = 3;
  int boardSizeSq = 9;
  std::array<std::uint8_t, MaxSize * MaxSize> cells{};
  Heuristic heuristic = Heuristic::Manhattan;
  MoveDirection lastDirection = MoveDirection::None;
};

}  // namespace MiniGames::TileSlide::Solver
