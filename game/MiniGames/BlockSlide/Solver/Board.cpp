#include "game/MiniGames/BlockSlide/Solver/Board.h"

#include <stdexcept>

#include <fmt/format.h>

namespace MiniGames::BlockSlide::Solver {

namespace {

bool IsVertical(const Block& block) { return block.BlockOrientation == Block::Orientation::Vertical; }

}  // namespace

void Board::Populate(std::span<const BlockPlacement> currentBlocks) {
  if (static_cast<int>(currentBlocks.size()) > MaxBlocks)
    throw std::invalid_argument(fmt::format("{} blocks, at most {} fit", currentBlocks.size(), MaxBlocks));
  cells.fill(0);
  blockCount = 0;
  KeyIndex = 0;
  for (std::size_t k = 0; k < currentBlocks.size(); ++k) {
    const BlockPlacement& placed = currentBlocks[k];
    const bool vertical = placed.orientation == Block::Orientation::Vertical;
    const Block block(static_cast<int>(k) + 1, placed.row, placed.col, vertical ? placed.height : placed.width,
                      placed.orientation);
    const int endRow = vertical ? block.Row + block.Length - 1 : block.Row;
    const int endCol = vertical ? block.Col : block.Col + block.Length - 1;
    if (block.Length < 1 || block.Row < 0 || block.Col < 0 || endRow >= BoardSize || endCol >= BoardSize)
      throw std::invalid_argument(fmt::format("block {} lies off the board", block.ToString()));
    for (int r = block.Row; r <= endRow; ++r)
      for (int c = block.Col; c <= endCol; ++c)
        if (!GetIsEmpty(r, c)) throw std::invalid_argument(fmt::format("block {} overlaps block {}", block.Id, GetCell(r, c)));
    blocks[k] = block;
    ++blockCount;
    if (placed.isKey) KeyIndex = static_cast<int>(k);
    Insert(block);
  }
  Id = GetHashCode();
}

void Board::Insert(const Block& block, int idToInsert) {
  const int id = idToInsert == -1 ? block.Id : idToInsert;
  for (int i = 0; i < block.Length; ++i) {
    const int r = IsVertical(block) ? block.Row + i : block.Row;
    const int c = IsVertical(block) ? block.Col : block.Col + i;
    cells[static_cast<std::size_t>(r * BoardSize + c)] = id;
  }
}

bool Board::GetCanMove(const Block& block, Block::Direction direction, int& distance) const {
  distance = 0;
  const int L = block.Length;
  if (IsVertical(block)) {
    if (direction == Block::Direction::Up && block.Row <= 4 && block.Row + L <= 5)
      for (int r = block.Row + L; r < BoardSize && GetIsEmpty(r, block.Col); ++r) ++distance;
    else if (direction == Block::Direction::Down && block.Row > 0)
      for (int r = block.Row - 1; r >= 0 && GetIsEmpty(r, block.Col); --r) ++distance;
  } else {
    if (direction == Block::Direction::Right && block.Col <= 4 && block.Col + L <= 5)
      for (int c = block.Col + L; c < BoardSize && GetIsEmpty(block.Row, c); ++c) ++distance;
    else if (direction == Block::Direction::Left && block.Col > 0)
      for (int c = block.Col - 1; c >= 0 && GetIsEmpty(block.Row, c); --c) ++distance;
  }
  return distance > 0;
}

void Board::MoveBlock(int index, Block::Direction direction, int distance) {
  blockIndex = index;
  blockDirection = direction;
  blockDistance = distance;
  Block& block = blocks[static_cast<std::size_t>(index)];
  Insert(block, 0);
  block.Move(direction, distance);
  Insert(block);
}

Board Board::CreateMovedInstance(int index, Block::Direction direction, int distance) const {
  Board moved = *this;
  moved.Referrer = Id;
  moved.MoveBlock(index, direction, distance);
  moved.Id = moved.GetHashCode();
  return moved;
}

Board::MoveSequence Board::GetMoves() const { return MoveSequence(*this); }

void Board::MoveSequence::Iterator::Next() {
  for (; step_ < 2 * parent_->blockCount; ++step_) {
    const int index = step_ / 2;
    const Block& block = parent_->blocks[static_cast<std::size_t>(index)];
    const bool first = step_ % 2 == 0;
    const Block::Direction direction = IsVertical(block) ? (first ? Block::Direction::Up : Block::Direction::Down)
                                                         : (first ? Block::Direction::Left : Block::Direction::Right);
    int distance = 0;
    if (parent_->GetCanMove(block, direction, distance)) {
      child_ = parent_->CreateMovedInstance(index, direction, distance);
      ++step_;
      return;
    }
  }
  parent_ = nullptr;
}

bool Board::GetIsCompleted() const {
  if (blockCount == 0) return true;
  const Block& key = blocks[static_cast<std::size_t>(KeyIndex)];
  const int from = IsVertical(key) ? key.Col + 1 : key.Col + key.Length;
  for (int c = from; c < BoardSize; ++c)
    if (!GetIsEmpty(key.Row, c)) return false;
  return true;
}

std::int32_t Board::GetHashCode() const {
  std::uint32_t h = 17;
  for (const std::int32_t cell : cells) h = h * 23u + static_cast<std::uint32_t>(cell);
  return static_cast<std::int32_t>(h);
}

std::uint64_t Board::GetKey() const {
  std::uint64_t key = 0;
  for (int i = 0; i < blockCount; ++i) {
    const Block& block = blocks[static_cast<std::size_t>(i)];
    key = (key << 3) | static_cast<std::uint64_t>(IsVertical(block) ? block.Row : block.Col);
  }
  return key;
}

std::string Board::DebugDump() const {
  std::string text = fmt::format("id {} referrer {}\n", Id, Referrer);
  for (int r = BoardSize - 1; r >= 0; --r) {
    for (int c = 0; c < BoardSize; ++c) text += fmt::format("{:02} ", GetCell(r, c));
    text += '\n';
  }
  if (blockCount > 0)
    text += fmt::format("block {} -> index {} direction {} distance {}\n", GetBlock(blockIndex).ToString(), blockIndex,
                        ToString(blockDirection), blockDistance);
  return text;
}

}  // namespace MiniGames::BlockSlide::Solver
