#include "game/MiniGames/BlockSlide/Solver/Block.h"

#include <fmt/format.h>

namespace MiniGames::BlockSlide::Solver {

void Block::Move(Direction moveDirection, int distance) {
  if (BlockOrientation == Orientation::Vertical) {
    if (moveDirection == Direction::Up) Row += distance;
    else if (moveDirection == Direction::Down) Row -= distance;
  } else {
    if (moveDirection == Direction::Right) Col += distance;
    else if (moveDirection == Direction::Left) Col -= distance;
  }
}

std::string Block::ToString() const { return fmt::format("{}: r {} c {} len {}", Id, Row, Col, Length); }

const char* ToString(Block::Direction direction) {
  switch (direction) {
    case Block::Direction::Up: return "Up";
    case Block::Direction::Down: return "Down";
    case Block::Direction::Left: return "Left";
    case Block::Direction::Right: return "Right";
  }
  return "Up";
}

}  // namespace MiniGames::BlockSlide::Solver
