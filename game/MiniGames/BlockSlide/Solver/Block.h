#pragma once
// One block of the block-slide search: its bottom-left cell, its length along its axis.
#include <cstdint>
#include <string>

namespace MiniGames::BlockSlide::Solver {

class Block {
 public:
  enum class Orientation { Horizontal = 0, Vertical = 1 };
  enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

  Block() = default;
  Block(int id, int row, int col, int length, Orientation orientation)
      : Id(id), Row(row), Col(col), Length(length), BlockOrientation(orientation) {}

  // A direction across the block's axis changes nothing.
  void Move(Direction moveDirection, int distance);
  // "<Id>: r <Row> c <Col> len <Length>"
  std::string ToString() const;

  int Id = 0;
  int Row = 0;  // row 0 is the bottom row
  int Col = 0;
  int Length = 1;
  Orientation BlockOrientation = Orientation::Horizontal;
};

const char* ToString(Block::Direction direction);

}  // namespace MiniGames::BlockSlide::Solver
