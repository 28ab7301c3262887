#include "game/MiniGames/BlockSlide/Rules.h"

#include <stdexcept>
#include <string>

namespace MiniGames::BlockSlide {

std::optional<std::string> GetProblem(const std::vector<BlockPlacement>& layout) {
  int keys = 0;
  for (const BlockPlacement& block : layout) {
    if (!block.isKey) continue;
    ++keys;
    if (block.orientation != Solver::Block::Orientation::Horizontal) return std::string("the key is not horizontal");
  }
  if (keys != 1) return std::to_string(keys) + " keys, not one";
  try {
    Solver::Board board;
    board.Populate(layout);
  } catch (const std::invalid_argument& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

Rules::Rules(std::vector<BlockPlacement> layout) : layout_(std::move(layout)) {
  if (auto problem = GetProblem(layout_)) throw std::invalid_argument(*problem);
  Reset();
}

void Rules::Reset() {
  board_ = Solver::Board();
  board_.Populate(layout_);
  hasExited_ = false;
}

std::optional<Slide> Rules::GetSlide(int index, Solver::Block::Direction direction) const {
  if (hasExited_ || index < 0 || index >= BlockCount()) return std::nullopt;
  const Solver::Block& block = board_.GetBlock(index);
  if (index == board_.KeyIndex && direction == Solver::Block::Direction::Right && board_.GetIsCompleted())
    return Slide{index, direction, block.Row, ExitCol, ExitCol - block.Col, true};
  int distance = 0;
  if (!board_.GetCanMove(block, direction, distance)) return std::nullopt;
  Solver::Block moved = block;
  moved.Move(direction, distance);
  return Slide{index, direction, moved.Row, moved.Col, distance, false};
}

void Rules::Apply(const Slide& slide) {
  if (slide.isExit) {
    hasExited_ = true;
    return;
  }
  board_.MoveBlock(slide.index, slide.direction, slide.distance);
  board_.Id = board_.GetHashCode();
}

std::vector<BlockPlacement> Rules::Placements() const {
  std::vector<BlockPlacement> placements = layout_;
  for (int i = 0; i < BlockCount(); ++i) {
    placements[static_cast<std::size_t>(i)].row = board_.GetBlock(i).Row;
    placements[static_cast<std::size_t>(i)].col = board_.GetBlock(i).Col;
  }
  return placements;
}

}  // namespace MiniGames::BlockSlide
